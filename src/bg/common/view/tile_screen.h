#pragma once

#include "bg/common/rules/models.h"
#include "bg/common/view/screen.h"
#include "platform/display/tween.h"

namespace korvana::bg {

/// A screen of covered tiles: for each a container "object<i>" that holds the button "item<i>" and what it hides.
class TileScreen : public Screen {
public:
    /// No tile takes a tap any more.
    void disableFurtherSelection();

protected:
    static constexpr double FADE_ANIMATION_DURATION = 0.8;

    struct TileNodes {
        display::Container& object;
        display::Button& item;
        /// What the tile hides: unseen until the tile is revealed.
        display::DisplayObject* face = nullptr;
        bool picked = false;
    };

    struct Fade {
        double delay = 0;
        double duration = FADE_ANIMATION_DURATION;
        /// Where the cover's brightness goes while it turns grey.
        double brightness = 0;
    };

    /// Finds the next tile of the layout and lets it be picked, once. Tiles that are never armed stay inert.
    TileNodes& armNextTile();
    virtual void onPick(int index) = 0;

    void greyOut(int index, Fade fade);
    /// Greys the cover and fades the face in; gives the face's tween.
    display::Tween& reveal(int index, Fade fade);
    /// Reveals a tile at once. The screen takes no taps until `onShown` has run.
    void revealPicked(int index, std::function<void()> onShown = {});

    int tileCount() const { return static_cast<int>(tiles_.size()); }
    TileNodes& tile(int index) { return tiles_.at(index); }

private:
    std::vector<TileNodes> tiles_;
};

/// A screen whose tiles are dealt by the BoardModel, and show their values in labels.
class BoardView : public TileScreen {
public:
    /// Builds the board's section of the layout, and fills and arms its tiles.
    virtual void initializeData(const BoardVO& board);
    virtual void updateWinnings(double winnings) = 0;

protected:
    virtual std::string sectionFor(int screenId) const = 0;

    const BoardVO& board() const { return board_; }
    /// Sets a picked tile's label apart from those that are only shown.
    void updateWinLabelStyling(int index);

private:
    display::TextField& label(int index);
    display::DisplayObject& fillTile(int index);

    BoardVO board_;
};

} // namespace korvana::bg
