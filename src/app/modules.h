#pragma once

#include "shell/host/session.h"

/// The modules that the shell can show.
namespace korvana::app {

shell::ScreenFactory lobbyModule();
shell::MachineTable machineModules();

} // namespace korvana::app
