/*
 * Declares the cowboy's descriptor with the layout keys, prefix and colours that only its
 * multiplier text needs; descriptor.cpp gives the keys their numbers.
 */
#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

namespace korvana::games::cowboy {

// The text over each cell of a multiplier win.
inline constexpr core::NumberKey SCATTER_MULTIPLIER_TEXT_WIDTH{"SCATTER_MULTIPLIER_TEXT_WIDTH"};
inline constexpr core::NumberKey SCATTER_MULTIPLIER_TEXT_HEIGHT{"SCATTER_MULTIPLIER_TEXT_HEIGHT"};
inline constexpr core::NumberKey SCATTER_MULTIPLIER_TEXT_SIZE{"SCATTER_MULTIPLIER_TEXT_SIZE"};
inline constexpr core::NumberKey SCATTER_MULTIPLIER_TEXT_STROKE_SIZE{"SCATTER_MULTIPLIER_TEXT_STROKE_SIZE"};

// Goes before the formatted multiplier, so a formatted 5 reads X5.
inline constexpr auto SCATTER_MULTIPLIER_PREFIX = "X";
inline constexpr kit::TextColors SCATTER_MULTIPLIER_TEXT_COLORS{0x2BFF00, 0x001904};

const kit::MachineDescriptor& descriptor();

} // namespace korvana::games::cowboy
