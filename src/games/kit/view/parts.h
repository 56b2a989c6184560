#pragma once

#include "games/kit/descriptor/machine_descriptor.h"
#include "platform/display/asset_store.h"
#include "platform/display/button.h"

/// What a machine's views are built from: textures of the machine's store, placed by its layout.
namespace korvana::games::kit {

/// The running machine's asset store.
display::AssetStore& assets();

/// The layout keys of a top left corner.
struct PlaceKeys {
    core::NumberKey x;
    core::NumberKey y;
};

/// The layout keys of a text.
struct TextKeys {
    /// Without them the text stands at its parent's origin.
    std::optional<PlaceKeys> place;
    core::NumberKey width;
    core::NumberKey height;
    core::NumberKey fontSize;
};

display::Point placeOf(const core::Layout& layout, const PlaceKeys& keys);

display::Image& addImage(display::Container& parent, std::string_view texture, display::Point place = {});

/// A button with one texture, which sends `event` from `parent` when it is tapped.
display::Button& addButton(display::Container& parent, std::string_view texture, display::Point place,
                           const Event<>& event);

/// A centred text in the machines' round font.
display::TextField& addText(display::Container& parent, const core::Layout& layout, const TextKeys& keys,
                            std::string_view text, display::Color color);

/// The same, outlined.
display::TextField& addText(display::Container& parent, const core::Layout& layout, const TextKeys& keys,
                            std::string_view text, const TextColors& colors, core::NumberKey strokeSize);

} // namespace korvana::games::kit
