#pragma once

#include "platform/mvc/context.h"

#include <string_view>

namespace korvana::shell {

/// Maps the location models, and the commands that fill them from `configuration` and load the shell's asset store.
/// The text must outlive the context.
void mapAssetLoading(mvc::Context& context, std::string_view configuration);

} // namespace korvana::shell
