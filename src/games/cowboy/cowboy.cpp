/*
 * Adds to the common reels a text that lasts from a multiplier win to the next spin. addReels puts
 * the extended view on the machine and mapOwn pairs it with its mediator, which ties two events to
 * the view: one writes a field over the matched cells, the other clears them.
 */
#include "games/cowboy/cowboy.h"

#include "games/common/events/game_events.h"
#include "games/kit/view/parts.h"

namespace korvana::games::cowboy {
namespace {

/// The reels, with the multiple written over each symbol of a multiplier win.
class ReelsView : public games::ReelsView {
public:
    ReelsView(const ReelsViewConfig& config, const core::Layout& layout, const runtime::NumberFormatter& formatter)
        : games::ReelsView(config), layout_(layout), formatter_(formatter) {}

    void showTextOnSymbols(const ScatterMultVO& win) {
        constexpr kit::TextKeys keys{.width = SCATTER_MULTIPLIER_TEXT_WIDTH,
                                     .height = SCATTER_MULTIPLIER_TEXT_HEIGHT,
                                     .fontSize = SCATTER_MULTIPLIER_TEXT_SIZE};
        const std::string text = SCATTER_MULTIPLIER_PREFIX + formatter_.formatNumber(win.multiplier);
        for (const SymbolPosVO& cell : win.matchedSymbols) {
            display::TextField& field = kit::addText(*this, layout_, keys, text, SCATTER_MULTIPLIER_TEXT_COLORS,
                                                     SCATTER_MULTIPLIER_TEXT_STROKE_SIZE);
            field.style.shadow = display::DropShadow{};
            // The cell's coordinates are converted because the field is a child of this view and
            // is placed in its space.
            field.moveTo(globalToLocal(getFrameCoordsAt(cell.reelId, cell.rowId)));
            // Remembered for the next clearing; a second win before it adds to the list.
            textObjects_.push_back(&field);
        }
    }

    void removeTextFromSymbols() {
        // The list is emptied before the first field is disposed of, so no stale pointer stays in
        // it.
        for (display::TextField* field : std::exchange(textObjects_, {}))
            field->dispose();
    }

private:
    const core::Layout& layout_;
    const runtime::NumberFormatter& formatter_;
    std::vector<display::TextField*> textObjects_;
};

class ReelsMediator : public games::ReelsMediator {
    void onRegister() override {
        games::ReelsMediator::onRegister();
        callView(ScatterMultEventType::SHOW_WINS, &ReelsView::showTextOnSymbols);
        callView(SpinEventType::START, &ReelsView::removeTextFromSymbols);
    }
};

} // namespace

void Cowboy::addReels(const ReelsViewConfig& config) {
    // Here ReelsView is the class above, which hides games::ReelsView.
    add<ReelsView>(config, layout(), formatter());
}

void Cowboy::mapOwn(mvc::ViewContext& context) {
    context.mediators().map<ReelsView, ReelsMediator>();
}

} // namespace korvana::games::cowboy
