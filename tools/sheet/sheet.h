#pragma once

#include "tools/bake/image.h"

#include <filesystem>
#include <vector>

namespace korvana::sheet {

struct SheetLayout {
    int columns = 1;
    /// Of the whole sheet; 0 keeps the first picture's width.
    int width = 0;
    /// Between two pictures, in pixels of the sheet.
    int gap = 0;
};

/// Lays PNG pictures out in rows, left to right and top to bottom, each scaled to the width of a column and as high
/// as the first picture is for that width. Throws std::runtime_error, with the file's name, for one that is no PNG.
bake::Image composeSheet(const std::vector<std::filesystem::path>& pictures, const SheetLayout& layout);

} // namespace korvana::sheet
