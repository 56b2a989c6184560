/*
 * Turns a JSON tree into display objects. `build` walks a node's children and `buildObject` picks
 * a creator by class name; a sprite's creator calls `build` again for its own children, which is
 * how nesting works. Creators take textures from the store, apply the node's keys and then hand
 * the object to its parent. Optional keys that are absent leave the object's own defaults, and
 * lengths written in the document pass through the scale on the way.
 */
#include "core/view/gui_builder.h"

#include "core/constants/class_name_constants.h"
#include "core/view/kv_asset_manager.h"
#include "platform/base/diagnostics.h"
#include "platform/base/numbers.h"
#include "platform/base/work_log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace korvana::core {

using namespace display;

namespace {

using Node = GUIBuilder::Node;

// Passes the current value as the default, so an absent key changes nothing. A key whose value has
// an incompatible type makes the JSON library throw.
template <class T>
void read(const Node& node, const char* key, T& value) {
    value = node.value(key, value);
}

void read(const Node& node, const char* key, std::optional<double>& value) {
    if (node.contains(key))
        value = node[key].get<double>();
}

// Accepts only the JSON boolean: the text "true" or the number 1 counts as false.
bool isTrue(const Node& node, const char* key) {
    return node.contains(key) && node[key] == true;
}

/// A number, or a text that holds one: "0x1EFF00".
Color colorOf(const Node& value) {
    // `strtod` understands hexadecimal, so "0x1EFF00" becomes 2031360. Text that does not begin
    // with a number, such as "#1EFF00", gives 0.
    const double number =
        value.is_string() ? std::strtod(value.get<std::string>().c_str(), nullptr) : value.get<double>();
    return static_cast<Color>(toInt32(number));
}

// Any name other than "left" or "right" centres the text.
Align alignOf(std::string_view name) {
    return name == "left" ? Align::Left : name == "right" ? Align::Right : Align::Center;
}

// An embedded font is taken by the name written and keeps the style's size. Otherwise the name
// must be a loaded bitmap font, or the fallback replaces it, and the size becomes the font's
// native one. Callers therefore read "fontSize" after this call, or it would be overwritten.
void applyFont(TextStyle& style, const Node& node) {
    if (isTrue(node, "embedFonts")) {
        read(node, "fontName", style.font);
    } else {
        style.font = KVAssetManager::fetchLoadedFont(node.value("fontName", ""));
        style.size = TextStyle::nativeSize;
    }
}

} // namespace

void GUIBuilder::build(const Node& config, Container& parent) const {
    const TimedWork building("building", "a layout");
    if (!config.is_object()) {
        console("[Korvana Rovuv] : no valid config object found ");
        return;
    }
    if (config.contains("children")) {
        for (const Node& child : config["children"])
            buildObject(child, parent);
    }
}

void GUIBuilder::buildObject(const Node& node, Container& parent) const {
    // The type is checked first because converting a non-string class name below would throw.
    if (!node.contains("classname") || !node["classname"].is_string())
        return;
    const std::string kind = node["classname"];
    if (kind == ClassNameConstants::DISPLAY_IMAGE)
        createDisplayImage(node, parent);
    else if (kind == ClassNameConstants::DISPLAY_BUTTON)
        createDisplayButton(node, parent);
    else if (kind == ClassNameConstants::DISPLAY_TEXT_FIELD)
        createDisplayTextField(node, parent);
    else if (kind == ClassNameConstants::DISPLAY_SPRITE)
        createDisplaySprite(node, parent);
}

// The parent shares ownership of the new object, which keeps the returned reference valid after
// the local pointer is gone. The other creators rely on the same thing.
Image& GUIBuilder::createDisplayImage(const Node& node, Container& parent) const {
    const auto image = make<Image>(store_.texture(node.value("source", "")));
    read(node, "name", image->name);
    place(*image, node);
    read(node, "alpha", image->alpha);
    read(node, "touchable", image->touchable);
    parent.addChild(image);
    return *image;
}

Button& GUIBuilder::createDisplayButton(const Node& node, Container& parent) const {
    const Texture down = node.contains("downState") ? store_.texture(node.value("downState", "")) : Texture();
    const auto button = make<Button>(store_.texture(node.value("upState", "")), down);

    TextField& label = button->label();
    label.setText(node.value("text", ""));
    applyFont(label.style, node);
    readScaled(node, "fontSize", label.style.size);
    // A button without "fontColor" gets colour 0, whatever the label's style held before.
    label.style.color = node.contains("fontColor") ? colorOf(node["fontColor"]) : 0;

    read(node, "name", button->name);
    place(*button, node);
    if (isTrue(node, "flipX"))
        flipHorizontally(*button);
    read(node, "scaleX", button->scaleX);
    read(node, "scaleY", button->scaleY);
    read(node, "scaleWhenDown", button->scaleWhenDown);
    read(node, "alphaWhenDisabled", button->alphaWhenDisabled);
    parent.addChild(button);
    return *button;
}

TextField& GUIBuilder::createDisplayTextField(const Node& node, Container& parent) const {
    // "width" and "height" are required here: `at` throws when either is absent.
    const auto field =
        make<TextField>(node.at("width").get<double>() * scale_, node.at("height").get<double>() * scale_);
    read(node, "name", field->name);
    applyPropertiesToDisplayTextField(*field, node);
    parent.addChild(field);
    return *field;
}

Container& GUIBuilder::createDisplaySprite(const Node& node, Container& parent) const {
    const auto sprite = make<Container>();
    read(node, "name", sprite->name);
    // Placed while still empty, so a "pivot" leaves it at its origin. The documents count on that.
    place(*sprite, node);
    build(node, *sprite);
    parent.addChild(sprite);
    return *sprite;
}

void GUIBuilder::applyPropertiesToDisplayTextField(TextField& textField, const Node& node) const {
    // An absent key yields the current side, which is already in scaled units and must not be
    // scaled again. At scale 2, a field 400 wide stays at 400 without "width", and becomes 300
    // with a width of 150.
    const auto side = [&](const char* key, double current) {
        const double written = node.value(key, current);
        return written == current ? current : written * scale_;
    };
    const Rect box = textField.localBounds();
    textField.setSize(side("width", box.width), side("height", box.height));

    TextStyle& style = textField.style;
    if (node.contains("fontName"))
        applyFont(style, node);
    readScaled(node, "fontSize", style.size);
    if (node.contains("color"))
        style.color = colorOf(node["color"]);
    textField.setText(node.value("text", textField.text()));
    // Placed after the resize, because a centred pivot is computed from the object's bounds.
    place(textField, node);
    if (node.contains("halign"))
        style.align = alignOf(node.value("halign", ""));
    read(node, "touchable", textField.touchable);
    read(node, "visible", textField.visible);
    read(node, "alpha", textField.alpha);
    // A stroke must have both its colour and its size, or `at` throws. Its size is scaled like the
    // text it surrounds.
    if (node.contains("stroke")) {
        const Node& stroke = node["stroke"];
        style.glow = createNativeGlowFilter(colorOf(stroke.at("color")), stroke.at("size").get<double>() * scale_);
    }
    read(node, "border", textField.border);
}

void GUIBuilder::alignPivot(DisplayObject& object, std::string_view value) {
    if (value == "center")
        object.centerPivot();
}

// Centring the pivot first makes the object mirror about its own middle instead of its left edge.
// It also changes what `x` means: an 80 wide button at 100 then covers 60 to 140. The scale is
// assigned, not negated, so a second call does not flip it back.
void GUIBuilder::flipHorizontally(DisplayObject& object) {
    object.centerPivot();
    object.scaleX = -1;
}

// Documents write rotation in degrees. Unlike the coordinates, it is not scaled.
void GUIBuilder::place(DisplayObject& object, const Node& node) const {
    readScaled(node, "x", object.x);
    readScaled(node, "y", object.y);
    alignPivot(object, node.value("pivot", ""));
    if (node.contains("rotation"))
        object.rotation = toRadians(node["rotation"].get<double>());
}

// Scales only what the document states: 24 at scale 0.5 gives 12, while an absent key leaves the
// value untouched, without scaling it.
void GUIBuilder::readScaled(const Node& node, const char* key, double& value) const {
    if (node.contains(key))
        value = node[key].get<double>() * scale_;
}

} // namespace korvana::core
