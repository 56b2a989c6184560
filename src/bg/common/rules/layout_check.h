#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace korvana::bg {

/// A place in a "layout" document, asked for the nodes that a screen will look up. Each question throws a DataError
/// when the node is missing or of another kind.
class LayoutCheck {
public:
    /// Starts at the top of the document, and checks what every mini-game needs: its width, intro and score screens.
    explicit LayoutCheck(const nlohmann::json& layout);

    /// A member beside the nodes: a screen of the document, or "addOnConfigs" of a screen.
    LayoutCheck member(std::string_view key) const;
    LayoutCheck addOn(std::string_view key) const;

    LayoutCheck container(std::string_view name) const;
    LayoutCheck button(std::string_view name) const;
    LayoutCheck image(std::string_view name) const;
    LayoutCheck textField(std::string_view name) const;

    /// The container of a tile, which holds the tile's button.
    LayoutCheck tile(int index) const;
    /// That many tiles, each with a label, and the styling of a picked one.
    void labelledTiles(int count) const;
    /// This node lies over a tile until the tile is revealed: unseen, and letting taps through.
    void isHiddenOverlay() const;

private:
    LayoutCheck(const nlohmann::json& node, std::string place);
    LayoutCheck child(std::string_view name, std::string_view kind) const;

    const nlohmann::json* node_;
    std::string place_;
};

} // namespace korvana::bg
