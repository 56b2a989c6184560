/*
 * Runs the views of a pick-one bonus round on top of the reels. The deal hides the bonus symbols
 * and puts a tappable object in the place of each, on a layer above. One tap starts a chain of
 * reveals, at whose end the picked index travels through the reels view to its mediator and on as
 * ITEM_SELECTED. The score view asks for its figures when its mediator registers, and its button
 * both closes it and requests collection. When collection completes, the layer goes, the symbols
 * return and the total is passed on.
 */
#include "games/bubble/bonus_views.h"

#include "core/constants/fonts.h"
#include "core/view/effects.h"
#include "games/bubble/descriptor/descriptor.h"
#include "games/common/events/game_events.h"
#include "games/kit/view/parts.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/display/tween.h"

namespace korvana::games::bubble {

using namespace display;
using kit::PlaceKeys;

namespace {

constexpr double FADE_ANIMATION_DURATION = 0.8;
constexpr double FINAL_ALPHA_ITEM = 0.6;
/// How long the revealed prizes show before the score does.
constexpr double lingerSeconds = 2;

/// Stands in for the bonus symbol of one cell, and hides its prize.
class PickObject : public Container {
public:
    PickObject(int index, std::string_view prize, const core::Layout& layout)
        : button(add<Button>(kit::assets().texture(BG_OBJECT_BKG))),
          label(kit::addText(*this, layout, labelKeys, prize, BG_OBJECT_LABEL_COLORS, BG_OBJECT_LABEL_STROKE_SIZE)),
          sparkles_(kit::assets().texture(BG_OBJECT_FRAME_TEXTURE), kit::assets().xml(BG_OBJECT_FRAME_CONFIG), *this,
                    layout[BG_OBJECT_FRAME_WIDTH], layout[BG_OBJECT_FRAME_HEIGHT]) {
        button.name = "item" + std::to_string(index);
        // All the buttons are disabled at the pick, long before most are revealed. Full alpha
        // while disabled keeps them from dimming until their own reveal does it.
        button.alphaWhenDisabled = 1;
        label.name = "label" + std::to_string(index);
        label.style.font = core::Fonts::HOUSEHOLIDAY_SANS;
        label.alpha = 0;
        sparkles_.start();
    }

    // Fades the button to 0.6 while the prize comes up to full alpha, both over 0.8 seconds. The
    // tween is returned so that the caller can chain the next step to its completion.
    Tween& reveal() {
        return tween(*this, FADE_ANIMATION_DURATION).to(button.alpha, FINAL_ALPHA_ITEM).to(label.alpha, 1);
    }

    Button& button;
    TextField& label;

private:
    static constexpr kit::TextKeys labelKeys{
        .width = BG_OBJECT_LABEL_WIDTH, .height = BG_OBJECT_LABEL_HEIGHT, .fontSize = BG_OBJECT_LABEL_FONT_SIZE};

    void onDispose() override { sparkles_.stop(); }

    core::SparkleFrame sparkles_;
};

/// Takes the one pick, reveals that prize and then the others in turn, and reports the pick.
class PickLayer : public Container {
public:
    explicit PickLayer(std::function<void(int picked)> onAllShown) : onAllShown_(std::move(onAllShown)) {}

    void addObject(Point onStage, std::string_view prize, const core::Layout& layout) {
        // The position in objects_ is also the number reported as the pick, so objects must be
        // added in the order of the deal.
        const int index = static_cast<int>(objects_.size());
        // Cell positions arrive in stage coordinates, while children are placed in the layer's
        // own.
        const Point place = globalToLocal(onStage);
        objects_.push_back(&addAt<PickObject>(place.x, place.y, index, prize, layout));
        objects_.back()->button.onTap([this, index] { pick(index); });
    }

private:
    void pick(int index) {
        picked_ = index;
        // Disabling comes before the first tween, so that a second tap cannot change picked_ or
        // start another chain during the reveals.
        for (PickObject* object : objects_)
            object->button.setEnabled(false);
        objects_[index]->reveal().onComplete([this] { revealFrom(0); });
    }

    // Reveals one object and calls itself for the next when that tween ends. With four objects and
    // pick 1, the order is 1 from pick(), then 0, 2 and 3; index 4 ends the chain. The reveals
    // take 4 x 0.8 seconds, and the report follows 2 seconds later.
    void revealFrom(int index) {
        // The skip must come before the end test: when the last object was picked, it moves the
        // index to the size, and the chain ends instead of reading past the list.
        if (index == picked_)
            ++index;
        if (index == std::ssize(objects_)) {
            runtime::delay(*this, lingerSeconds, [this] { onAllShown_(picked_); });
            return;
        }
        // Marks a prize that was not picked. The label is still transparent here, so the change of
        // colour is not seen.
        objects_[index]->label.style.color = BG_OBJECT_LABEL_FAIL_FONT_COLOR;
        objects_[index]->reveal().onComplete([this, index] { revealFrom(index + 1); });
    }

    std::function<void(int)> onAllShown_;
    std::vector<PickObject*> objects_;
    int picked_ = 0;
};

} // namespace

void ReelsView::initialiseBonusGame(const BgViewDataVO& deal) {
    auto& layer = controls::PopUpManager::show<PickLayer>(
        {.overlay = controls::blackOverlay(0.75), .parent = parent()},
        guard([this](int picked) { events().dispatch(BgViewEventType::ALL_BG_OBJECTS_SHOWN, picked); }));
    layer_ = layer;
    // Remembered so that removeBonusGame() can show the same cells again.
    bonusCells_ = deal.symbolsPositions;
    for (std::size_t index = 0; index < bonusCells_.size(); ++index) {
        hideSymbolByPosition(bonusCells_[index]);
        // Prizes and cells are paired by index, so the deal needs a prize for each position.
        layer.addObject(getFrameCoordsByPosition(bonusCells_[index]), formatter_.formatNumber(deal.winnings.at(index)),
                        layout_);
    }
}

void ReelsView::removeBonusGame() {
    // The exchange empties bonusCells_ as it hands over the list, so a repeated call has no
    // symbols left to restore.
    for (const int cell : std::exchange(bonusCells_, {}))
        showSymbolByPosition(cell);
    controls::PopUpManager::removePopUp(layer_.get());
}

void ReelsMediator::onRegister() {
    games::ReelsMediator::onRegister();
    forward(BgViewEventType::ALL_BG_OBJECTS_SHOWN, BgEventType::ITEM_SELECTED);
    callView(BgEventType::GAME_INITIALIZED, &ReelsView::initialiseBonusGame);
    callView(BgEventType::BONUS_COLLECTION_COMPLETE, &ReelsView::removeBonusGame);
    // The total goes out before COMPLETED, so the winnings are updated before the round is
    // declared over.
    listen(BgEventType::BONUS_COLLECTION_COMPLETE, [this](double total) {
        dispatch(BonusGameEventType::UPDATE_WINNINGS_REQ, total);
        dispatch(BonusGameEventType::COMPLETED);
    });
}

BonusScoreView::BonusScoreView(const core::Layout& layout, const runtime::NumberFormatter& formatter)
    : layout_(layout), formatter_(formatter) {
    kit::addImage(*this, BG_SCORE_BKG, kit::placeOf(layout_, {BG_SCORE_BKG_X, BG_SCORE_BKG_Y}));
}

// Adds the texts and the button anew at each call, so one view serves one score. The product is
// not calculated here: a base win of 50, a bet of 2 and a final win of 100 read as "50 x 2 = 100",
// apart from number formatting.
void BonusScoreView::showScore(const ScoreVO& score) {
    constexpr kit::TextKeys totalKeys{PlaceKeys{BG_SCORE_TOTAL_WIN_X, BG_SCORE_TOTAL_WIN_Y}, BG_SCORE_TOTAL_WIN_WIDTH,
                                      BG_SCORE_TOTAL_WIN_HEIGHT, BG_SCORE_TOTAL_WIN_FONT_SIZE};
    constexpr kit::TextKeys formulaKeys{PlaceKeys{BG_SCORE_MULTIPLIER_X, BG_SCORE_MULTIPLIER_Y},
                                        BG_SCORE_MULTIPLIER_WIDTH, BG_SCORE_MULTIPLIER_HEIGHT,
                                        BG_SCORE_MULTIPLIER_FONT_SIZE};
    constexpr kit::TextKeys explanationKeys{PlaceKeys{BG_SCORE_EXPLANATION_X, BG_SCORE_EXPLANATION_Y},
                                            BG_SCORE_EXPLANATION_WIDTH, BG_SCORE_EXPLANATION_HEIGHT,
                                            BG_SCORE_EXPLANATION_FONT_SIZE};
    const std::string total = formatter_.formatNumber(score.finalWin);
    const std::string formula =
        formatter_.formatNumber(score.baseWin) + " x " + formatter_.formatNumber(score.betPerLine) + " = " + total;

    kit::addText(*this, layout_, totalKeys, total, BG_SCORE_TOTAL_WIN_COLORS, BG_SCORE_TOTAL_WIN_STROKE_SIZE);
    kit::addText(*this, layout_, formulaKeys, formula, BG_SCORE_MULTIPLIER_COLORS, BG_SCORE_MULTIPLIER_STROKE_SIZE);
    kit::addText(*this, layout_, explanationKeys, BG_SCORE_EXPLANATION_TEXT, BG_SCORE_EXPLANATION_COLORS,
                 BG_SCORE_EXPLANATION_STROKE_SIZE);
    kit::addButton(*this, BG_SCORE_BACK_TO_GAME_UP,
                   kit::placeOf(layout_, {BG_SCORE_BACK_TO_GAME_X, BG_SCORE_BACK_TO_GAME_Y}),
                   BgViewEventType::SCORE_BACK_TO_GAME_CLICKED);
}

void BonusScoreViewMediator::onRegister() {
    // A single click sends both events: one takes the screen away, the other asks for the prize to
    // be collected.
    relay(BgViewEventType::SCORE_BACK_TO_GAME_CLICKED, BgEventType::REMOVE_SCORE_SCREEN,
          BgEventType::BONUS_COLLECT_REQUEST);
    callView(BgEventType::SCORE_INITIALIZED, &BonusScoreView::showScore);
    // Sent last, so that showScore() is already bound even if the answer comes during this call.
    dispatch(BgEventType::INIT_SCORE_REQUEST);
}

} // namespace korvana::games::bubble
