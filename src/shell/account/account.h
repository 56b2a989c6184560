#pragma once

#include "platform/mvc/context.h"

namespace korvana::shell {

/// Wires the player account into the shell's context: who plays, their record and its cache, and the coin shop's
/// purchases. By the first event the context must also offer `ConfigVO` (naming the record service), `ISessionModel`,
/// `IAppConfigModel` and `FileSystemService`, and an `ExtensionsManager` must live.
void mapAccount(mvc::Context& context);

} // namespace korvana::shell
