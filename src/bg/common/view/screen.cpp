/*
 * Links the screens to the mini-game's asset store: nodes, styles and images are built from the
 * layout document, and sounds are played from the same store.
 */
#include "bg/common/view/screen.h"

#include "core/view/gui_builder.h"
#include "core/view/kv_asset_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace korvana::bg {

namespace {

core::GUIBuilder builder() {
    // Reads the scale at each use, so the LayoutManager has to exist before a screen is built.
    return {bonusAssets(), LayoutManager::instance().scaleFactor};
}

} // namespace

display::AssetStore& bonusAssets() {
    return core::KVAssetManager::bonusGameInstance();
}

const nlohmann::json& layoutDocument() {
    return bonusAssets().object(UINames::GUI_CONFIG);
}

void playEffect(std::string_view sound) {
    if (!sound.empty())
        bonusAssets().playSound(sound);
}

void Screen::build(std::string_view section) {
    // The name is also the key by which addOnConfig() finds this section again, so restyle() and
    // addImageTo() depend on it.
    name = section;
    builder().build(layoutDocument().at(section), *this);
}

const nlohmann::json& Screen::addOnConfig(std::string_view addOn) const {
    // Goes for example from "masterView" to "addOnConfigs" to "treasureMap"; at() throws if a step
    // is missing.
    return layoutDocument().at(name).at(UINames::ADD_ON_CONFIGS).at(addOn);
}

void Screen::restyle(display::TextField& label, std::string_view addOn) const {
    builder().applyPropertiesToDisplayTextField(label, addOnConfig(addOn));
}

display::DisplayObject& Screen::addImageTo(display::Container& parent, std::string_view addOn) const {
    return builder().createDisplayImage(addOnConfig(addOn), parent);
}

std::string Screen::plain(double number) {
    return fmt::format("{}", number);
}

} // namespace korvana::bg
