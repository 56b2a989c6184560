#pragma once

#include "games/common/model/vos.h"
#include "games/common/view/reel.h"
#include "platform/mvc/view/mediator.h"

#include <functional>
#include <set>

namespace korvana::games {

/// From a symbol's id to the name of its texture.
using SymbolsAssetMap = std::function<std::string(int symbolId)>;

struct ReelsViewConfig {
    /// Fractions are cut.
    double x = 0;
    double y = 0;
    double reelGap = 0;
    double symbolSize = 0;
    SymbolsAssetMap symbolsAssetMap;
    /// In the view's own coordinates, where the first visible row lies two symbols down.
    display::Rect clipRect;
};

/// A machine's reels: it spins them to their stops, animates winning cells and turns a downward swipe into a request.
/// A cell's index, or position, is reel x rows + row.
class ReelsView : public display::Container, private runtime::Animatable {
public:
    explicit ReelsView(ReelsViewConfig config);

    void initBuild(const ReelsViewDataVO& data);
    void showSpinAnimation(const Stops& stops);
    void updateOrderTable(const OrderTable& strips);
    void updateReelView(int reel) { reels_.at(reel)->updateSymbols(); }
    void holdSpinFor(int reel) { detainedReels_.insert(reel); }
    void releaseSpinFor(int reel) { detainedReels_.erase(reel); }

    void animateSymbols(const Cells& cells);
    void stopSymbolAnimation(const Cells& cells);
    /// Animates the cells until `stopReelWinsAniamtion`.
    void animateReelWins(const Cells& cells);
    void stopReelWinsAniamtion();

    void enableDownSwipeGestureRecognition() { touchable = true; }
    void disableDownSwipeGestureRecognition() { touchable = false; }

    /// The top-left corners of the visible cells, on the stage.
    const FrameData& frameData() const { return frameData_; }
    Point getFrameCoordsByPosition(int position) const { return frameData_.at(position); }
    Point getFrameCoordsAt(int reel, int row) const { return frameData_.at(getSymbolPositionIndex(reel, row)); }
    int getSymbolPositionIndex(int reel, int row) const { return reel * rows_ + row; }
    int getReelId(int position) const { return position / rows_; }
    int getRowId(int position) const { return position % rows_; }
    Point getLocalReelCoordsFor(int reel) const { return reels_.at(reel)->position(); }

    Symbol& symbolAt(int reel, int row) const { return reels_.at(reel)->symbolAt(row); }
    void hideSymbolAt(int reel, int row) { symbolAt(reel, row).visible = false; }
    void showSymbolAt(int reel, int row) { symbolAt(reel, row).visible = true; }
    void hideSymbolByPosition(int position) { hideSymbolAt(getReelId(position), getRowId(position)); }
    void showSymbolByPosition(int position) { showSymbolAt(getReelId(position), getRowId(position)); }

    const SymbolsAssetMap& symbolsAssetMap() const { return config_.symbolsAssetMap; }
    double symbolSize() const { return config_.symbolSize; }

    DisplayObject* hitTest(Point point) override;

protected:
    void onDispose() override;

private:
    void addReel(const ReelsViewDataVO& data);
    void advanceTime(double seconds) override;
    void onTouch(const display::Touch& touch);

    ReelsViewConfig config_;
    SymbolTextures textures_;
    std::vector<Reel*> reels_;
    int rows_ = 0;
    FrameData frameData_;

    std::set<int> detainedReels_;
    std::vector<Reel*> animatingReels_;
    bool spinCompleted_ = false;
    Cells reelWinCells_;

    double swipeStartY_ = 0;
    bool swipeSeen_ = false;
};

/// Joins the reels to the engine. A machine's subclass calls this `onRegister` first, which builds the reels.
class ReelsMediator : public mvc::Mediator<ReelsView> {
public:
    void onRegister() override;
};

} // namespace korvana::games
