/*
 * Runs other programs to their end and times them. One function returns whatever status came back,
 * and the stricter one built on it throws unless the status is 0 or the one the caller allows.
 */
#include "tools/bench/figures/programs.h"

#include "tools/bench/figures/measurement.h"

#include "platform/runtime/runtime.h"
#include "platform/runtime/temporary_folder.h"
#include "tests/support/process/child_process.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace korvana::figures {

std::filesystem::path sibling(std::string_view program) {
    return runtime::executableFolder() / program;
}

Finished runToEnd(std::vector<std::string> command, const std::string& input) {
    const auto start = Clock::now();
    // Declared before the child, so it is destroyed after it and the script outlives its reader.
    const runtime::TemporaryFolder folder;
    const auto script = folder.path() / "script";
    if (!input.empty())
        std::ofstream(script) << input;
    test::ChildProcess child(std::move(command), {}, input.empty() ? std::filesystem::path() : script);
    // The output is drained before the wait, so that a child with much to print is not left
    // blocked on it.
    Finished finished{.output = child.readToEnd()};
    finished.status = child.wait();
    finished.seconds = secondsSince(start);
    return finished;
}

Finished runProgram(std::vector<std::string> command, const std::string& input, std::optional<int> missed) {
    // Copied first, because the command is moved away before the error message needs the name.
    const std::string program = command.front();
    Finished finished = runToEnd(std::move(command), input);
    // An empty `missed` equals no status, so then only 0 passes.
    if (finished.status != 0 && finished.status != missed) {
        const std::string& output = finished.output;
        throw std::runtime_error(
            fmt::format("{} failed ({}):\n{}", program, finished.status,
                        output.substr(output.size() - std::min<std::size_t>(output.size(), 2000))));
    }
    return finished;
}

} // namespace korvana::figures
