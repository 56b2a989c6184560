#pragma once

#include "platform/mvc/command.h"

#include <string_view>

namespace korvana::shell {

/// Maps the location models, and the commands that fill them from `configuration` and load the shell's asset store.
/// The text must outlive the context.
void mapAssetLoading(mvc::Injector& injector, mvc::CommandMap& commands, std::string_view configuration);

} // namespace korvana::shell
