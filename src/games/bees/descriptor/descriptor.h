#pragma once

#include "games/kit/descriptor/machine_descriptor.h"

namespace korvana::games::bees {

// The clip behind the wild reel, inside the reels.
inline constexpr core::NumberKey WILD_REEL_X{"WILD_REEL_X"};
inline constexpr core::NumberKey WILD_REEL_Y{"WILD_REEL_Y"};

// The cover above it, inside the header.
inline constexpr core::NumberKey WILD_REEL_COVER_X{"WILD_REEL_COVER_X"};
inline constexpr core::NumberKey WILD_REEL_COVER_Y{"WILD_REEL_COVER_Y"};

// The background of the pop-up that starts free spins.
inline constexpr core::NumberKey SCATTER_START_PAGE_BKG_X{"SCATTER_START_PAGE_BKG_X"};
inline constexpr core::NumberKey SCATTER_START_PAGE_BKG_Y{"SCATTER_START_PAGE_BKG_Y"};

inline constexpr auto WILD_REEL_BKG = "bkg-wild-reel";
inline constexpr auto WILD_REEL_MOV = "bkg-wild-reel-frame-";

const kit::MachineDescriptor& descriptor();

} // namespace korvana::games::bees
