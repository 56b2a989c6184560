#include "platform/base/throw_trace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace korvana {
namespace {

constexpr int maxFrames = 48;

/// The last throw of a thread: what was thrown, and the return addresses of the stack at that moment.
struct ThrowSite {
    const void* thrown = nullptr;
    std::array<void*, maxFrames> frames{};
    int depth = 0;
};

thread_local ThrowSite lastThrow;

std::string demangled(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                            &std::free);
    return plain ? plain.get() : name;
}

backtrace_state* symbols() {
    // Reads the program's own symbols and line tables, once, on whichever thread asks first.
    static backtrace_state* const state = backtrace_create_state(
        nullptr, 1, [](void*, const char*, int) {}, nullptr);
    return state;
}

/// "name (file:line)" from the line tables, "name+0x1f" from the symbol table, or the bare address.
std::string describe(std::uintptr_t returnAddress) {
    // The call that returns there is the instruction before it.
    const std::uintptr_t call = returnAddress - 1;
    std::string frame;
    backtrace_pcinfo(
        symbols(), call,
        [](void* out, std::uintptr_t, const char* file, int line, const char* function) {
            if (function && static_cast<std::string*>(out)->empty())
                *static_cast<std::string*>(out) =
                    demangled(function) + " (" + (file ? file : "?") + ":" + std::to_string(line) + ")";
            return 0;
        },
        [](void*, const char*, int) {}, &frame);
    if (!frame.empty())
        return frame;
    struct Symbol {
        std::string name;
        std::uintptr_t start = 0;
    } symbol;
    backtrace_syminfo(
        symbols(), call,
        [](void* out, std::uintptr_t, const char* name, std::uintptr_t start, std::uintptr_t) {
            if (name)
                *static_cast<Symbol*>(out) = {demangled(name), start};
        },
        [](void*, const char*, int) {}, &symbol);
    char address[32];
    if (symbol.name.empty()) {
        std::snprintf(address, sizeof address, "0x%zx", static_cast<std::size_t>(returnAddress));
        return address;
    }
    std::snprintf(address, sizeof address, "+0x%zx", static_cast<std::size_t>(returnAddress - symbol.start));
    return symbol.name + address;
}

} // namespace

std::optional<std::string> currentThrowTrace() {
    const void* thrown = nullptr;
    try {
        throw;
    } catch (const std::exception& error) {
        thrown = dynamic_cast<const void*>(&error);
    } catch (...) {
        return std::nullopt;
    }
    if (thrown != lastThrow.thrown || lastThrow.depth == 0)
        return std::nullopt;
    std::string trace;
    // The first frame is the wrapper below.
    for (int frame = 1; frame < lastThrow.depth; ++frame) {
        if (!trace.empty())
            trace += "\n    ";
        trace += "at " + describe(reinterpret_cast<std::uintptr_t>(lastThrow.frames[static_cast<std::size_t>(frame)]));
    }
    return trace;
}

} // namespace korvana

extern "C" {

[[noreturn]] void __real___cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*));

/// The link sends every throw of the game's code here first (-Wl,--wrap=__cxa_throw).
[[noreturn]] void __wrap___cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    korvana::lastThrow.thrown = thrown;
    korvana::lastThrow.depth = backtrace(korvana::lastThrow.frames.data(), korvana::maxFrames);
    __real___cxa_throw(thrown, type, destroy);
}
}
