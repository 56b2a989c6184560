#pragma once

#include "tools/bake/cache.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <memory>

struct lua_State;

namespace korvana::bake {

/// A Lua state that can reach nothing but the functions it is given: no files, no clock, no chance.
class Script {
public:
    /// Takes one Lua value and returns one. What it throws becomes a Lua error.
    using Function = std::function<nlohmann::json(const nlohmann::json&)>;

    Script();

    /// Makes `native.NAME` call the function.
    void provide(const char* name, Function function);

    /// Runs source text. An error is thrown with its file, its line and the calls that led there.
    void run(const std::string& source, const std::string& fileName);

private:
    std::deque<Function> functions_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

} // namespace korvana::bake
