#pragma once

#include "platform/base/event_dispatcher.h"

#include <string>
#include <string_view>

namespace korvana {

/// What `diagnostics()` announces, each with its line of text.
struct DiagnosticEventType {
    static constexpr Event<std::string> CONSOLE_LINE{"DiagnosticEventType.CONSOLE_LINE"};
    static constexpr Event<std::string> UNCAUGHT_ERROR{"DiagnosticEventType.UNCAUGHT_ERROR"};
    static constexpr Event<std::string> MISSING_RESOURCE{"DiagnosticEventType.MISSING_RESOURCE"};
};

/// Where the log file, the tools and the tests hear of trouble. For the game's thread only.
EventDispatcher& diagnostics();

/// Writes one line to standard error, unless a listener for CONSOLE_LINE takes it instead.
void console(std::string_view line);

void reportUncaughtError(std::string_view message);

/// Says that the game needed a "texture", "sound", "font" or "layout key" and did not find it.
void reportMissingResource(std::string_view kind, std::string_view name);

} // namespace korvana
