/*
 * Ties a driven game to GoogleTest. Console lines are collected by a listener from construction
 * on, and the destructor quits the game, turns problems that nobody took into failures and, after
 * a failure, prints up to 30 last events of the trace.
 */
#include "tests/support/journey/journey.h"

#include "platform/base/diagnostics.h"
#include "tools/drive/script.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>

namespace korvana::test {

ConsoleLines::ConsoleLines() {
    diagnostics().listen(DiagnosticEventType::CONSOLE_LINE, static_cast<Owner&>(*this),
                         [this](const std::string& line) { consoleLines.push_back(line); });
}

Journey::~Journey() {
    quit();
    for (const std::string& problem : takeProblems())
        ADD_FAILURE() << problem;
    // Asked after the problems were added, so they count too. GoogleTest has not recorded an
    // exception that is still unwinding the test.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0)
        return;
    const std::span events(trace().events());
    std::cerr << "The journey's last events:\n";
    for (const drive::TracedEvent& event : events.last(std::min<std::size_t>(events.size(), 30)))
        std::cerr << "  " << event.seconds << '\t' << event.type << '\t' << event.payload << '\n';
}

std::string Journey::run(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    drive::runScript(*this, input, output);
    return output.str();
}

} // namespace korvana::test
