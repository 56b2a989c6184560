#pragma once

namespace korvana::mvc {
class MediatorMap;
}

namespace korvana::shell {

/// Gives the header's views, the start screens and the shell's pop-ups their mediators.
void mapShellViews(mvc::MediatorMap& mediators);

} // namespace korvana::shell
