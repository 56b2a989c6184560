/*
 * Builds the player's controls from two constant tables, one row to a node. A row holds the node's
 * name, its place and the events that tie it to the engine, and the mediators read it through
 * their view, so one class serves all the buttons and another all the labels. Taps leave as
 * requests, and new values come back as events; the nodes keep no bet or count of their own beyond
 * the text on show.
 */
#include "games/kit/view/footer.h"

#include "core/constants/fonts.h"
#include "games/common/events/game_events.h"
#include "games/kit/view/parts.h"
#include "platform/mvc/view/view_context.h"
#include "platform/runtime/number_formatter.h"

namespace korvana::games::kit {
namespace {

using namespace display;
using namespace GameLayout;

struct ButtonRow {
    const char* name;
    // The stem of three texture names: the button adds "-up", "-down" and "-disabled" to it.
    std::string texture;
    PlaceKeys place;
    /// What a tap asks of the engine.
    Event<> request;
    /// What the button itself announces on a tap, if anything.
    std::optional<Event<>> announcement;
};

// Rows that end at the request leave the announcement empty, and their buttons then add no tap
// handler for it. The spin button does not ask for a spin directly: its request is the check for a
// low balance.
const ButtonRow buttonRows[] = {
    {"PayTableButton",
     GameAssets::BTN_PAYTABLE,
     {PAYTABLE_X, PAYTABLE_Y},
     PayTableEventType::TOGGLE,
     Event<>{"ViewEventType.PAY_TABLE_BTN_CLICKED"}},
    {"LinesDecrementButton",
     GameAssets::BTN_LINES_DECREMENT,
     {LINE_DECR_X, LINE_DECR_Y},
     LinesEventType::DECREASE_REQUEST},
    {"LinesIncrementButton",
     GameAssets::BTN_LINES_INCREMENT,
     {LINE_INCR_X, LINE_INCR_Y},
     LinesEventType::INCREASE_REQUEST},
    {"BetDecrementButton", GameAssets::BTN_BET_DECREMENT, {BET_DECR_X, BET_DECR_Y}, BetEventType::DECREASE_REQUEST},
    {"BetIncrementButton", GameAssets::BTN_BET_INCREMENT, {BET_INCR_X, BET_INCR_Y}, BetEventType::INCREASE_REQUEST},
    {"MaxBetButton",
     GameAssets::BTN_MAXBET,
     {MAXBET_X, MAXBET_Y},
     SpinEventType::MAX_BET_REQUEST,
     Event<>{"ViewEventType.MAX_BET_BTN_CLICKED"}},
    {"SpinButton",
     GameAssets::BTN_SPIN,
     {SPIN_X, SPIN_Y},
     GameEventType::CHECK_LOW_BALANCE,
     Event<>{"ViewEventType.SPIN_BTN_CLICKED"}},
};

struct LabelRow {
    const char* name;
    PlaceKeys place;
    // The text field is a child of the label's node, so its place counts from the node's and not
    // from the screen's corner.
    TextKeys value;
    /// Asks the engine for the first value.
    Event<> request;
    /// The events that bring a value: counts show as plain digits, coins as the locale writes them.
    std::vector<Event<int>> counts;
    // A row fills either `counts` or `coins`. The list left empty adds no listeners, so a label
    // has one way of writing its number.
    std::vector<Event<double>> coins;
    Color color = 0xFFFFFF;
    // Stands until the first event brings a value.
    const char* firstText = "";
};

/// The bet's label comes before the total's, because its request is what sets the first bet.
const LabelRow labelRows[] = {
    {.name = "LinesLabel",
     .place = {LINE_LABEL_X, LINE_LABEL_Y},
     .value = {PlaceKeys{LINE_LABEL_VALUE_X, LINE_LABEL_VALUE_Y}, LINE_LABEL_WIDTH, LINE_LABEL_HEIGHT,
               LINE_LABEL_VALUE_FONT_SIZE},
     .request = GameEventType::INIT_ACTIVE_LINES,
     .counts = {LinesEventType::INIT, LinesEventType::UPDATE, LinesEventType::INCREASED, LinesEventType::DECREASED}},
    {.name = "BetLabel",
     .place = {BET_LABEL_X, BET_LABEL_Y},
     .value = {PlaceKeys{BET_LABEL_VALUE_X, BET_LABEL_VALUE_Y}, BET_LABEL_WIDTH, BET_LABEL_HEIGHT,
               BET_LABEL_VALUE_FONT_SIZE},
     .request = GameEventType::INIT_LINE_BET,
     .coins = {BetEventType::UPDATE, BetEventType::INCREASED, BetEventType::DECREASED}},
    {.name = "TotalBetLabel",
     .place = {TOTAL_BET_LABEL_X, TOTAL_BET_LABEL_Y},
     .value = {PlaceKeys{TOTAL_BET_LABEL_VALUE_X, TOTAL_BET_LABEL_VALUE_Y}, TOTAL_BET_LABEL_WIDTH,
               TOTAL_BET_LABEL_HEIGHT, TOTAL_BET_LABEL_VALUE_FONT_SIZE},
     .request = GameEventType::INIT_TOTAL_BET,
     .coins = {BetEventType::TOTAL_BET}},
    {.name = "WinLabel",
     .place = {WIN_LABEL_X, WIN_LABEL_Y},
     .value = {PlaceKeys{WIN_LABEL_VALUE_X, WIN_LABEL_VALUE_Y}, WIN_LABEL_WIDTH, WIN_LABEL_HEIGHT,
               WIN_LABEL_VALUE_FONT_SIZE},
     .request = GameEventType::INIT_WIN_LABEL,
     .coins = {WinEventType::TOTAL_WIN_AMOUNT_UPDATED},
     .color = 0xEBA20E,
     .firstText = "0.00"},
};

/// One of the seven buttons.
class FooterButton : public Button {
public:
    // The base class is built before `row` is set, so its textures are read from `source`.
    explicit FooterButton(const ButtonRow& source)
        : Button(assets().texture(source.texture + "-up"), assets().texture(source.texture + "-down"),
                 assets().texture(source.texture + "-disabled")),
          row(source) {
        name = row.name;
        if (row.announcement)
            onTap([this] { events().dispatch(*row.announcement); });
    }

    // Refers to the table's row and does not copy it, so the row must outlive the button. The tap
    // handler and the mediator read it long after construction.
    const ButtonRow& row;
};

/// Turns a tap into the button's request, and keeps the button off while the engine holds the controls.
class FooterButtonMediator : public mvc::Mediator<FooterButton> {
public:
    void onRegister() override {
        relay(Button::TRIGGERED, view().row.request);
        follow(GameEventType::DISABLE_CONTROLS, GameEventType::ENABLE_CONTROLS);
        // The pay table's own button stays on while the table is open, because a second tap on it
        // is what closes the table. The other six go off with SHOW and come back with HIDE.
        if (view().row.request != PayTableEventType::TOGGLE)
            follow(PayTableEventType::SHOW, PayTableEventType::HIDE);
    }

private:
    void follow(const Event<>& off, const Event<>& on) {
        listen(off, [this] { view().setEnabled(false); });
        listen(on, [this] { view().setEnabled(true); });
    }
};

/// One of the four values. Its title is painted on the footer.
class FooterLabel : public Container {
public:
    FooterLabel(const LabelRow& source, const core::Layout& layout)
        : row(source), value(addText(*this, layout, row.value, row.firstText, row.color)) {
        name = row.name;
        value.style.font = core::Fonts::PT_SANS_NARROW_BOLD;
        // Amounts of different lengths, such as 5.00 and 1250.00, end at the same edge, and longer
        // ones grow to the left.
        value.style.align = Align::Right;
    }

    // Must stay declared before `value`: members are initialised in the order of declaration, and
    // the field is made from this row.
    const LabelRow& row;
    TextField& value;
};

/// Asks for the label's value and shows every later one.
class FooterLabelMediator : public mvc::Mediator<FooterLabel> {
public:
    explicit FooterLabelMediator(mvc::Injector& injector) : formatter_(injector.get<runtime::NumberFormatter>()) {}

    void onRegister() override {
        for (const auto& event : view().row.counts)
            listen(event, [this](int count) { view().value.setText(std::to_string(count)); });
        for (const auto& event : view().row.coins)
            listen(event, [this](double coins) { view().value.setText(formatter_.formatNumber(coins)); });
        // After the listeners, because the answer may come while the request is still being
        // dispatched, and a listener added later would miss it. For the lines, an INIT event that
        // carries 9 then sets the text to "9".
        dispatch(view().row.request);
    }

private:
    const runtime::NumberFormatter& formatter_;
};

} // namespace

// The loops take the rows by reference, since the nodes keep that reference; a copy made in the
// loop would be gone after its turn. A label sends its request as it is added, so the order of the
// table is also the order of the requests.
void addFooterControls(Container& screen, const core::Layout& layout) {
    for (const ButtonRow& row : buttonRows)
        screen.addAt<FooterButton>(layout.whole(row.place.x), layout.whole(row.place.y), row);
    for (const LabelRow& row : labelRows)
        screen.addAt<FooterLabel>(layout.whole(row.place.x), layout.whole(row.place.y), row, layout);
}

// Has to run before addFooterControls, as a node gets its mediator when it is added to the screen.
// The machine's context does so at startup, well before the screen is built.
void mapFooterMediators(mvc::MediatorMap& mediators) {
    mediators.map<FooterButton, FooterButtonMediator>();
    mediators.map<FooterLabel, FooterLabelMediator>();
}

} // namespace korvana::games::kit
