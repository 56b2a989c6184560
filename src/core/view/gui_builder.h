#pragma once

#include "platform/display/asset_store.h"
#include "platform/display/button.h"

#include <nlohmann/json_fwd.hpp>

namespace korvana::core {

/// Builds display objects from the nodes of a "layout" document. The scale moves everything and sizes texts; images
/// and buttons keep the size of their textures.
class GUIBuilder {
public:
    using Node = nlohmann::json;

    GUIBuilder(const display::AssetStore& assetStore, double scaleFactor = 1)
        : store_(assetStore), scale_(scaleFactor) {}

    /// Builds the "children" of `config` into `parent`, in order.
    void build(const Node& config, display::Container& parent) const;
    /// Builds one node by its "classname". A node of no known kind is skipped, with all below it.
    void buildObject(const Node& node, display::Container& parent) const;

    display::Image& createDisplayImage(const Node& node, display::Container& parent) const;
    display::Button& createDisplayButton(const Node& node, display::Container& parent) const;
    display::TextField& createDisplayTextField(const Node& node, display::Container& parent) const;
    display::Container& createDisplaySprite(const Node& node, display::Container& parent) const;

    /// Changes what the node names and leaves the rest.
    void applyPropertiesToDisplayTextField(display::TextField& textField, const Node& node) const;

    /// "center" moves the pivot to the centre of the object's bounds; any other value does nothing.
    static void alignPivot(display::DisplayObject& object, std::string_view value);
    static void flipHorizontally(display::DisplayObject& object);
    /// The outline of a text, for `TextStyle::glow`.
    static display::Glow createNativeGlowFilter(display::Color strokeColor, double strokeSize) {
        return {strokeColor, strokeSize};
    }

private:
    void place(display::DisplayObject& object, const Node& node) const;
    void readScaled(const Node& node, const char* key, double& value) const;

    const display::AssetStore& store_;
    double scale_;
};

} // namespace korvana::core
