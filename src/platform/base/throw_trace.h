#pragma once

#include <optional>
#include <string>

namespace korvana {

/// Where the exception that is being handled was thrown: the calls that led to the throw, innermost first, a line
/// each. Nothing when the throw was not seen, as for one thrown inside a library that was built apart from the game,
/// or on another thread.
///
/// Every throw in the game's code keeps the return addresses of its stack (the link wraps the runtime's throw for it);
/// only this call turns them into names, so a throw costs a walk of the stack and nothing more.
std::optional<std::string> currentThrowTrace();

} // namespace korvana
