/*
 * Runs Lua source with a few standard libraries and lets it call C++ functions. Values cross over
 * as JSON: callFunction reads the Lua argument with valueAt, calls the function and returns its
 * result with push. Exceptions from those functions become Lua errors, and run turns Lua errors
 * into exceptions. Globals last from one run to the next, so one source can define what a later
 * one uses.
 */
#include "tools/bake/script.h"

#include <lua.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

namespace korvana::bake {
namespace {

using nlohmann::json;

// Ends the recursion for a table that contains itself. Tables nested more than 40 levels below the
// argument are refused as well.
constexpr int maxDepth = 40;

json valueAt(lua_State* lua, int index, int depth = 0);

json numberAt(lua_State* lua, int index) {
    int whole = 0;
    // A float with a whole value counts as an integer: 3.0 becomes 3, while 2.5 stays a float.
    const lua_Integer integer = lua_tointegerx(lua, index, &whole);
    if (!std::isfinite(lua_tonumber(lua, index)))
        throw std::runtime_error("a number is not finite");
    return whole ? json(integer) : json(lua_tonumber(lua, index));
}

/// A table with text keys is an object; any other, the empty one too, is an array.
json tableAt(lua_State* lua, int index, int depth) {
    if (depth > maxDepth || !lua_checkstack(lua, 3))
        throw std::runtime_error("a table contains itself");
    json object = json::object(), array = json::array();
    // The key's type is checked first, because lua_tostring would turn a number key into text in
    // place and confuse lua_next. Text keys win: {1, 2, x = 3} becomes an object with x alone.
    // index must be absolute, since the stack grows here.
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1))
        if (lua_type(lua, -2) == LUA_TSTRING)
            object[lua_tostring(lua, -2)] = valueAt(lua, lua_gettop(lua), depth + 1);
    if (!object.empty())
        return object;
    for (lua_Integer i = 1, count = lua_rawlen(lua, index); i <= count; ++i, lua_pop(lua, 1)) {
        lua_rawgeti(lua, index, i);
        array.push_back(valueAt(lua, lua_gettop(lua), depth + 1));
    }
    return array;
}

json valueAt(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
    // A call without an argument, such as native.module(), passes null to the function.
    case LUA_TNONE:
    case LUA_TNIL:
        return nullptr;
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        return numberAt(lua, index);
    case LUA_TSTRING:
        return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
    case LUA_TTABLE:
        return tableAt(lua, index, depth);
    default:
        throw std::runtime_error(std::string("a ") + luaL_typename(lua, index) + " cannot be baked");
    }
}

void push(lua_State* lua, const json& value) {
    luaL_checkstack(lua, 3, "the data is nested too deeply");
    if (value.is_null()) {
        lua_pushnil(lua);
    } else if (value.is_boolean()) {
        lua_pushboolean(lua, value.get<bool>());
    } else if (value.is_number_integer()) {
        // Tested before is_number, which holds for integers too.
        lua_pushinteger(lua, value.get<lua_Integer>());
    } else if (value.is_number()) {
        lua_pushnumber(lua, value.get<double>());
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        lua_pushlstring(lua, text.data(), text.size());
    } else {
        lua_newtable(lua);
        lua_Integer position = 0;
        // A null member leaves no field behind, since nil in a Lua table means absence.
        for (auto member = value.begin(); member != value.end(); ++member) {
            push(lua, *member);
            if (value.is_array())
                lua_rawseti(lua, -2, ++position);
            else
                lua_setfield(lua, -2, member.key().c_str());
        }
    }
}

// Lua is linked in its C++ build, whose errors unwind the stack as exceptions do.
int callFunction(lua_State* lua) {
    const auto& function = *static_cast<Script::Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        // Lua's own errors are not std::exception, so they pass by the catch below.
        push(lua, function(valueAt(lua, 1)));
        return 1;
    } catch (const std::exception& error) {
        // Lua copies the message, so it outlives the exception, which is gone by the time
        // lua_error runs.
        lua_pushstring(lua, error.what());
    }
    return lua_error(lua);
}

int addTraceback(lua_State* lua) {
    // Called by lua_pcall while the failed calls are still on the stack. Errors that are not text
    // are converted, and level 1 leaves this function out of the trace.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

} // namespace

// functions_ is declared before lua_, so the state is closed before the functions it points to are
// destroyed.
Script::Script() : lua_(luaL_newstate(), lua_close) {
    lua_State* lua = lua_.get();
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(lua, library.name, library.func, 1);
        lua_pop(lua, 1);
    }
    // Removes the base library's file loaders. The native table must exist before provide is
    // called, and the fixed seed makes math.random repeat its sequence.
    run("native = {}; dofile, loadfile = nil; math.randomseed(1)", "start");
}

void Script::provide(const char* name, Function function) {
    lua_State* lua = lua_.get();
    lua_getglobal(lua, "native");
    // Lua holds the bare address of the function. A deque leaves its elements in place when it
    // grows at the end, so the address stays valid.
    lua_pushlightuserdata(lua, &functions_.emplace_back(std::move(function)));
    lua_pushcclosure(lua, callFunction, 1);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

void Script::run(const std::string& source, const std::string& fileName) {
    lua_State* lua = lua_.get();
    // Drops what a failed run left behind, so that the handler sits at index 1, the number given
    // to lua_pcall.
    lua_settop(lua, 0);
    lua_pushcfunction(lua, addTraceback);
    // The @ makes Lua report the name as a file, and "t" admits source text only. A syntax error
    // comes without a traceback, since the handler serves lua_pcall alone.
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + fileName).c_str(), "t") != LUA_OK ||
        lua_pcall(lua, 0, 0, 1) != LUA_OK)
        throw std::runtime_error(lua_tostring(lua, -1));
    lua_settop(lua, 0);
}

} // namespace korvana::bake
