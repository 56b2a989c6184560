#pragma once

#include "tests/support/runtime/test_runtime.h"
#include "tools/drive/driver.h"

namespace korvana::test {

/// Keeps the game's console lines, which would otherwise bury the tests' own output.
class ConsoleLines : Owner {
public:
    ConsoleLines();
    std::vector<std::string> consoleLines;
};

/// A whole play of the real game in a test: `Journey game; game.open(4); game.tap("btn-spin");`. See Driver for what it
/// can do. An uncaught error or a missing resource that the test did not take (`takeProblems()`) fails it, and a test
/// that fails prints its last events. The content for the size must have been baked.
class Journey : public ConsoleLines, public drive::Driver {
public:
    explicit Journey(app::Options options = {}) : Driver(std::move(options)) {}
    ~Journey();

    /// Runs commands as korvana-drive does, and gives what they print.
    std::string run(const std::string& script);
};

} // namespace korvana::test
