/*
 * Passes lines of trouble to the listeners of one shared dispatcher and falls back on standard
 * error; the two reports write a console line first and then announce their own event.
 */
#include "platform/base/diagnostics.h"

#include <cstdio>

namespace korvana {
namespace {

/// A listener that fails while it handles trouble must not cause more of it.
void announce(const Event<std::string>& event, const std::string& text) noexcept {
    // A throwing listener ends the dispatch, so the text is printed instead of being lost.
    try {
        diagnostics().dispatch(event, text);
    } catch (...) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

} // namespace

EventDispatcher& diagnostics() {
    // Never deleted, so that code that runs while statics are destroyed can still report.
    static auto* const instance = new EventDispatcher;
    return *instance;
}

void console(std::string_view line) {
    if (diagnostics().hasListener(DiagnosticEventType::CONSOLE_LINE))
        announce(DiagnosticEventType::CONSOLE_LINE, std::string(line));
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void reportUncaughtError(std::string_view message) {
    console("Uncaught error: " + std::string(message));
    announce(DiagnosticEventType::UNCAUGHT_ERROR, std::string(message));
}

void reportMissingResource(std::string_view kind, std::string_view name) {
    const std::string text = "Missing " + std::string(kind) + ": " + std::string(name);
    console(text);
    announce(DiagnosticEventType::MISSING_RESOURCE, text);
}

} // namespace korvana
