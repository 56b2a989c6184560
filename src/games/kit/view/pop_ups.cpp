/*
 * Builds the pay table, the two free-spin pop-ups and the max bet warning, and ties the pop-ups'
 * buttons to the context. A button dispatches one of the machine's view events from its own
 * pop-up, and the mediator mapped for that pop-up's class relays it as a context event. For this
 * to work, mapPopUpMediators must be given the same view events that the views take from their
 * descriptor.
 */
#include "games/kit/view/pop_ups.h"

#include "core/utilities/helpers.h"
#include "core/view/multi_page_component.h"
#include "games/common/events/game_events.h"
#include "games/kit/view/parts.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/mvc/view/view_context.h"

namespace korvana::games::kit {

using namespace display;
using namespace GameLayout;

namespace {

constexpr auto MAX_BET_WARNING_TEXT_FORMAT = "You are about to bet {0} Coins.\nClick again to spin.";
constexpr Color MAX_BET_WARNING_TEXT_COLOR = 0xB3E6FF;

/// One of the three numbers on the free-spin pop-ups.
struct Figure {
    TextKeys keys;
    core::NumberKey strokeSize;
    // A pointer to a member and not the colours themselves, so that the figures can be
    // compile-time constants while each machine's style supplies the colours.
    TextColors FreeSpinsStyle::*colors;
};

constexpr Figure spinsWonFigure{{PlaceKeys{POPUP_SCATTER_START_SPINS_TEXT_X, POPUP_SCATTER_START_SPINS_TEXT_Y},
                                 POPUP_SCATTER_START_SPINS_TEXT_WIDTH, POPUP_SCATTER_START_SPINS_TEXT_HEIGHT,
                                 POPUP_SCATTER_START_SPINS_FONT_SIZE},
                                POPUP_SCATTER_START_SPINS_TEXT_STROKE_SIZE,
                                &FreeSpinsStyle::startColors};

// Takes endColors, as the total win does, so the two numbers of the closing page share one pair of
// colours.
constexpr Figure spinsPlayedFigure{
    {PlaceKeys{POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_X, POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_Y},
     POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_WIDTH, POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_HEIGHT,
     POPUP_SCATTER_END_SPINS_COMPLETED_FONT_SIZE},
    POPUP_SCATTER_END_SPINS_COMPLETED_STROKE_SIZE,
    &FreeSpinsStyle::endColors};

constexpr Figure totalWinFigure{{PlaceKeys{POPUP_SCATTER_END_TOTAL_WIN_LABEL_X, POPUP_SCATTER_END_TOTAL_WIN_LABEL_Y},
                                 POPUP_SCATTER_END_TOTAL_WIN_LABEL_WIDTH, POPUP_SCATTER_END_TOTAL_WIN_LABEL_HEIGHT,
                                 POPUP_SCATTER_END_TOTAL_WIN_FONT_SIZE},
                                POPUP_SCATTER_END_TOTAL_WIN_STROKE_SIZE,
                                &FreeSpinsStyle::endColors};

// Resolves the member pointer against the machine's style: for spinsWonFigure, the colours become
// style.startColors. The shadow comes on top of the outline and does not replace it.
void addFigure(Container& popUp, const core::Layout& layout, const FreeSpinsStyle& style, const Figure& figure,
               std::string_view text) {
    TextField& field = addText(popUp, layout, figure.keys, text, style.*figure.colors, figure.strokeSize);
    if (style.dropShadow)
        field.style.shadow = DropShadow{};
}

// Returns the button without a parent, because the multi-page component is handed both page
// buttons in its constructor. The middle texture is left empty.
std::shared_ptr<Button> makePageButton(std::string_view up, std::string_view disabled, Point place) {
    auto button = make<Button>(assets().texture(up), Texture{}, assets().texture(disabled));
    button->moveTo(place);
    return button;
}

/// Answers the one event of a pop-up with one event in the context.
class PopUpMediator : public mvc::Mediator<Container> {
public:
    // Both events arrive as the extra arguments of map in mapPopUpMediators, which lets one
    // mediator class serve three views.
    PopUpMediator(Event<> viewEvent, Event<> contextEvent) : viewEvent_(viewEvent), contextEvent_(contextEvent) {}

    void onRegister() override { relay(viewEvent_, contextEvent_); }

private:
    Event<> viewEvent_;
    Event<> contextEvent_;
};

} // namespace

PayTableView::PayTableView(const MachineDescriptor& machine, const core::Layout& layout) {
    moveTo(placeOf(layout, {POPUP_PAYTABLE_X, POPUP_PAYTABLE_Y}));

    core::MultiPageComponent::Pages pages;
    // Page textures are numbered from 1: a payTablePages of 3 loads the prefix followed by 1, 2
    // and 3, and the store needs a texture for each. A count of 0 leaves the component without
    // pages.
    for (int page = 1; page <= machine.payTablePages; ++page)
        pages.push_back(make<Image>(assets().texture(GameAssets::BKG_PAYTABLE_PAGE + std::to_string(page))));

    add<core::MultiPageComponent>(
        std::move(pages),
        makePageButton(GameAssets::BTN_PAYTABLE_PREV_PAGE_UP, GameAssets::BTN_PAYTABLE_PREV_PAGE_HIT,
                       placeOf(layout, {PAYTABLE_PREV_PAGE_BTN_X, PAYTABLE_PREV_PAGE_BTN_Y})),
        makePageButton(GameAssets::BTN_PAYTABLE_NEXT_PAGE_UP, GameAssets::BTN_PAYTABLE_NEXT_PAGE_HIT,
                       placeOf(layout, {PAYTABLE_NEXT_PAGE_BTN_X, PAYTABLE_NEXT_PAGE_BTN_Y})),
        assets().sound(GameAssets::PAYTABLE_NEXT_PREV_CLICK));
    addButton(*this, GameAssets::BTN_BACKTOGAME_UP,
              placeOf(layout, {PAYTABLE_BACK_TO_GAME_BTN_X, PAYTABLE_BACK_TO_GAME_BTN_Y}),
              machine.viewEvents.backToGameClicked);
}

ScatterStartRequestView::ScatterStartRequestView(const MachineDescriptor& machine, const core::Layout& layout,
                                                 int spinsWon) {
    // The button sends this event and the sound below waits for it, so both have to use the same
    // one.
    const Event<> started = machine.viewEvents.scatterStartBtnClicked;
    addImage(*this, GameAssets::SCATTER_START_PAGE,
             placeOf(layout, {POPUP_SCATTER_START_BKG_X, POPUP_SCATTER_START_BKG_Y}));
    addFigure(*this, layout, machine.freeSpins, spinsWonFigure, std::to_string(spinsWon));
    addButton(*this, GameAssets::SCATTER_START_START_BTN_UP,
              placeOf(layout, {POPUP_SCATTER_START_SPINS_START_BTN_X, POPUP_SCATTER_START_SPINS_START_BTN_Y}), started);

    // A machine without a start sound gets no listener. Otherwise the pop-up listens to its own
    // event, so the sound does not depend on the mediator. The handler copies only the view of the
    // name, so the characters behind it must outlive the pop-up.
    if (const std::string_view sound = machine.freeSpins.startSound; !sound.empty())
        events().listen(started, *this, [sound] { assets().playSound(sound); });
}

ScatterCompletedView::ScatterCompletedView(const MachineDescriptor& machine, const core::Layout& layout,
                                           const core::ScatterVO& series, const runtime::NumberFormatter& formatter) {
    addImage(*this, GameAssets::SCATTER_END_PAGE, placeOf(layout, {POPUP_SCATTER_END_BKG_X, POPUP_SCATTER_END_BKG_Y}));
    // The button gets two tap handlers: addButton's sends the event, and the one chained here
    // removes the pop-up. The start pop-up has no such second handler, so a tap there does not by
    // itself close it.
    addButton(*this, GameAssets::SCATTER_END_BACK_TO_GAME_BTN_UP,
              placeOf(layout, {POPUP_SCATTER_END_BACK_TO_GAME_BTN_X, POPUP_SCATTER_END_BACK_TO_GAME_BTN_Y}),
              machine.viewEvents.scatterEndOkBtnClicked)
        .onTap([this] { controls::PopUpManager::removePopUp(this); });
    addFigure(*this, layout, machine.freeSpins, spinsPlayedFigure, std::to_string(series.completedSpins));
    addFigure(*this, layout, machine.freeSpins, totalWinFigure, formatter.formatNumber(series.winnings));
}

// The stake is written into the text once and no field is kept to change it by, so another bet
// needs a new view.
MaxBetWarningView::MaxBetWarningView(const core::Layout& layout, double totalBet,
                                     const runtime::NumberFormatter& formatter) {
    constexpr TextKeys keys{PlaceKeys{MAX_BET_WARNING_TEXT_X, MAX_BET_WARNING_TEXT_Y}, MAX_BET_WARNING_TEXT_WIDTH,
                            MAX_BET_WARNING_TEXT_HEIGHT, MAX_BET_WARNING_TEXT_FONT_SIZE};
    // The view itself is moved, so the picture stands at its origin and the text's keys count from
    // the view's corner.
    moveTo(placeOf(layout, {MAX_BET_WARNING_X, MAX_BET_WARNING_Y}));
    // Keeps the warning from catching the second click that its text asks for.
    touchable = false;
    addImage(*this, GameAssets::BKG_MAX_BET_WARNING);
    addText(*this, layout, keys,
            core::StringHelper::substitute(MAX_BET_WARNING_TEXT_FORMAT, formatter.formatNumber(totalBet)),
            MAX_BET_WARNING_TEXT_COLOR);
}

// Each entry joins a pop-up class, the view event of its button and the context event that
// follows: OK on the closing page, for example, goes out as WIN_FLOW_EXEC_REQ. The max bet warning
// sends nothing and needs no entry.
void mapPopUpMediators(mvc::MediatorMap& mediators, const ViewEvents& viewEvents) {
    mediators.map<PayTableView, PopUpMediator>(viewEvents.backToGameClicked, PayTableEventType::HIDE);
    mediators.map<ScatterStartRequestView, PopUpMediator>(viewEvents.scatterStartBtnClicked, ScatterEventType::START);
    mediators.map<ScatterCompletedView, PopUpMediator>(viewEvents.scatterEndOkBtnClicked,
                                                       GameEventType::WIN_FLOW_EXEC_REQ);
}

} // namespace korvana::games::kit
