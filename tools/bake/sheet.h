#pragma once

#include "tools/bake/painter.h"

#include <vector>

namespace korvana::bake {

/// Writes a PNG file that shows the drawings side by side, each over its label.
void writeContactSheet(const Path& file, const std::vector<std::pair<std::string, Drawing>>& drawings, Painter& painter,
                       const Typefaces& typefaces);

} // namespace korvana::bake
