/*
 * Builds the images, buttons and texts that machine views are made of. Textures come from one
 * shared asset store, while positions and sizes are looked up in the layout by the keys that a
 * caller passes. The outlined text is the plain one with a glow set on its style afterwards.
 */
#include "games/kit/view/parts.h"

#include "core/constants/fonts.h"
#include "core/view/kv_asset_manager.h"

namespace korvana::games::kit {

using namespace display;

AssetStore& assets() {
    return core::KVAssetManager::instance();
}

Point placeOf(const core::Layout& layout, const PlaceKeys& keys) {
    return {layout[keys.x], layout[keys.y]};
}

Image& addImage(Container& parent, std::string_view texture, Point place) {
    return parent.addAt<Image>(place.x, place.y, assets().texture(texture));
}

Button& addButton(Container& parent, std::string_view texture, Point place, const Event<>& event) {
    // The event is copied into the handler, so the caller's own may be gone by the time of a tap.
    // The parent is held by reference and must still exist then.
    return parent.addAt<Button>(place.x, place.y, assets().texture(texture)).onTap([&parent, event] {
        parent.events().dispatch(event);
    });
}

TextField& addText(Container& parent, const core::Layout& layout, const TextKeys& keys, std::string_view text,
                   Color color) {
    const TextStyle style{.font = core::Fonts::ARIAL_ROUNDED_EX_BD, .size = layout[keys.fontSize], .color = color};
    const Point place = keys.place ? placeOf(layout, *keys.place) : Point{};
    auto& field = parent.addAt<TextField>(place.x, place.y, layout[keys.width], layout[keys.height], text, style);
    // Keeps the text from being a touch target of its own.
    field.touchable = false;
    return field;
}

TextField& addText(Container& parent, const core::Layout& layout, const TextKeys& keys, std::string_view text,
                   const TextColors& colors, core::NumberKey strokeSize) {
    TextField& field = addText(parent, layout, keys, text, colors.fill);
    field.style.glow = Glow{colors.stroke, layout[strokeSize]};
    return field;
}

} // namespace korvana::games::kit
