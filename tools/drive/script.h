#pragma once

#include "tools/drive/driver.h"

#include <iosfwd>

namespace korvana::drive {

/// Runs a script, one command a line, and prints to `output` what they show. The first command that fails ends it
/// with a DriveError that names the line.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

/// The commands and what they do, for --help.
std::string describeCommands();

} // namespace korvana::drive
