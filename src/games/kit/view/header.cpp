/*
 * Shows the machine's title, and during free spins the number still pending. The constructor picks
 * one of two forms by the art that the machine has: a title picture that changes for free spins,
 * with the count as text, or a box with the count that is hidden at other times. Both forms set
 * the same two pointers, one to the text and one to what is hidden with it, so the later updates
 * need not ask which was built.
 */
#include "games/kit/view/header.h"

#include "games/common/events/game_events.h"
#include "games/kit/view/parts.h"

namespace korvana::games::kit {

using namespace GameLayout;

namespace {

constexpr TextColors countColors{0xFFFFFF, 0x000000};
constexpr display::Color counterBoxColor = 0xFFCC00;

} // namespace

MachineHeaderView::MachineHeaderView(const core::Layout& layout) {
    name = "MachineHeaderView";
    moveTo(placeOf(layout, {GAME_TITLE_X, GAME_TITLE_Y}));
    // It may reach over the reels, where a swipe must still begin.
    touchable = false;
    // Both pictures are needed, because show() swaps one for the other. A machine with just one of
    // them gets the box.
    if (assets().hasTexture(GameAssets::BKG_MACHINE_TITLE) && assets().hasTexture(GameAssets::BKG_SCATTER_HEADER))
        addTitle(layout);
    else
        addCounterBox(layout);
    // After the form is built, as it hides the counter that the form has just made.
    showMachineTitle();
}

void MachineHeaderView::addTitle(const core::Layout& layout) {
    constexpr TextKeys keys{PlaceKeys{GAME_HEADER_FREE_SPINS_COUNT_X, GAME_HEADER_FREE_SPINS_COUNT_Y},
                            GAME_HEADER_FREE_SPINS_COUNT_WIDTH, GAME_HEADER_FREE_SPINS_COUNT_HEIGHT,
                            GAME_HEADER_FREE_SPINS_COUNT_FONT_SIZE};
    title_ = &addImage(*this, GameAssets::BKG_MACHINE_TITLE);
    count_ = &addText(*this, layout, keys, "", countColors, GAME_HEADER_FREE_SPINS_COUNT_STROKE_SIZE);
    counter_ = count_;
}

void MachineHeaderView::addCounterBox(const core::Layout& layout) {
    constexpr TextKeys keys{PlaceKeys{IPHONE_FREE_SPINS_COUNTER_TEXT_X, IPHONE_FREE_SPINS_COUNTER_TEXT_Y},
                            IPHONE_FREE_SPINS_COUNTER_TEXT_WIDTH, IPHONE_FREE_SPINS_COUNTER_TEXT_HEIGHT,
                            IPHONE_FREE_SPINS_COUNTER_TEXT_FONT_SIZE};
    auto& box =
        addAt<Container>(layout[IPHONE_FREE_SPINS_COUNTER_CONTAINER_X], layout[IPHONE_FREE_SPINS_COUNTER_CONTAINER_Y]);
    addImage(box, GameAssets::BKG_FREES_SPINS_IPHONE);
    count_ = &addText(box, layout, keys, "", counterBoxColor);
    // The whole box, so that its picture and its text are hidden together; in the title form the
    // text alone is hidden.
    counter_ = &box;
}

void MachineHeaderView::show(bool freeSpins) {
    counter_->visible = freeSpins;
    if (title_)
        title_->texture = assets().texture(freeSpins ? GameAssets::BKG_SCATTER_HEADER : GameAssets::BKG_MACHINE_TITLE);
}

void MachineHeaderView::updatePendingSpinsCount(int pendingSpins) {
    count_->setText(std::to_string(pendingSpins));
}

void MachineHeaderMediator::onRegister() {
    listen(ScatterEventType::START, [this] { view().showFreeSpinsTitle(); });
    listen(ScatterEventType::COMPLETE, [this] { view().showMachineTitle(); });
    listen(SpinEventType::FREESPIN_REQUEST, [this](int pendingSpins) {
        // Shown again with each free spin and not just at START, as a header rebuilt after a
        // mini-game begins with the machine's title. A request that carries 7 brings the counter
        // back and writes "7".
        view().showFreeSpinsTitle();
        view().updatePendingSpinsCount(pendingSpins);
    });
}

} // namespace korvana::games::kit
