#pragma once

#include "bg/common/rules/ui_names.h"
#include "core/utilities/single_instance.h"
#include "platform/display/asset_store.h"
#include "platform/display/button.h"
#include "platform/runtime/number_formatter.h"

namespace korvana::bg {

/// The store that holds the running mini-game's textures, sounds and documents.
display::AssetStore& bonusAssets();
const nlohmann::json& layoutDocument();
/// Plays a sound of that store once and to its end, whatever the music does. An empty name plays nothing.
void playEffect(std::string_view sound);

/// The scale from the running mini-game's "layout" document to the area that its machine gave it.
class LayoutManager : public core::SingleInstance<LayoutManager> {
public:
    static constexpr auto CLASS_NAME = "LayoutManager";

    LayoutManager(double designWidth, double actualWidth) : scaleFactor(actualWidth / designWidth) {}

    const double scaleFactor;
};

/// The child of that name. Throws std::runtime_error when the layout gave `parent` no such `T`.
template <class T>
T& childOf(const display::Container& parent, std::string_view name) {
    if (T* child = parent.childByName<T>(name))
        return *child;
    throw std::runtime_error("The layout has no node \"" + std::string(name) + "\" of the kind needed");
}

/// A screen of a mini-game: the nodes of one section of the "layout" document, found again by name.
class Screen : public display::Container {
public:
    void initNumberFormatter(const runtime::NumberFormatter& formatter) { formatter_ = &formatter; }

protected:
    /// Builds the section's nodes into this screen, and takes the section's name.
    void build(std::string_view section);

    display::Button& button(std::string_view nodeName) const { return childOf<display::Button>(*this, nodeName); }
    display::TextField& textField(std::string_view nodeName) const {
        return childOf<display::TextField>(*this, nodeName);
    }

    /// Applies one of the section's "addOnConfigs" to a label.
    void restyle(display::TextField& label, std::string_view addOn) const;
    /// Builds one of the section's "addOnConfigs" as an image on top of `parent`.
    display::DisplayObject& addImageTo(display::Container& parent, std::string_view addOn) const;

    /// As the player's locale writes it.
    std::string formatted(double number) const { return formatter_->formatNumber(number); }
    /// Digits alone, without grouping.
    static std::string plain(double number);

private:
    const nlohmann::json& addOnConfig(std::string_view addOn) const;

    const runtime::NumberFormatter* formatter_ = nullptr;
};

} // namespace korvana::bg
