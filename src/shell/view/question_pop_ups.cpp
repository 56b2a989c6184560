/*
 * Builds the shell's question pop-ups and one notice from a painted panel, layout positions and
 * buttons. Most answers leave as events sent from the pop-up itself, and the work they ask for is
 * done by whoever listens. The damaged-records question is the one that changes while it is open:
 * it keeps a copy of the damage, and ask and askAgain each replace the words and buttons through
 * addWords, over a panel that stays.
 */
#include "shell/view/question_pop_ups.h"

#include "core/constants/fonts.h"
#include "core/layout/shell_layout.h"
#include "platform/display/text_field.h"
#include "shell/events/view_events.h"
#include "shell/view/parts.h"
#include "shell/view/shell_assets.h"

#include <ctime>

namespace korvana::shell {
namespace {

using Keys = core::ShellLayout;

// The pop-up is both the button's parent and the sender of the answer, so listeners need to know
// only the pop-up.
void addAnswer(display::Container& popUp, std::string_view texture, Point position, const Event<>& answer) {
    sendOnTap(addButton(popUp, texture, position), popUp, answer);
}

display::TextStyle greetingStyle(const core::Layout& layout) {
    return {.font = core::Fonts::DOSIS_EXTRA_BOLD,
            .size = layout[Keys::MERGE_HELLO_TEXT_FONT_SIZE],
            .color = layout[Keys::MERGE_HELLO_TEXT_COLOR],
            .shadow = display::DropShadow{.distance = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_DISTANCE],
                                          .angle = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_ANGLE_RADS],
                                          .color = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_COLOR],
                                          .alpha = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_ALPHA],
                                          .blur = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_BLUR]}};
}

} // namespace

// The panel is added first so that the greeting and the buttons are drawn over it. A username of
// "Ann" is greeted with "Hi Ann!".
MergeAccountsView::MergeAccountsView(std::string_view username) {
    const core::Layout& layout = shellLayout();
    addPanel(*this, ShellAssets::MERGE_BKG, at(Keys::MERGE_BKG_X, Keys::MERGE_BKG_Y), Anchor::Center);
    addAt<display::TextField>(layout[Keys::MERGE_HELLO_TEXT_X], layout[Keys::MERGE_HELLO_TEXT_Y],
                              layout[Keys::MERGE_HELLO_TEXT_WIDTH], layout[Keys::MERGE_HELLO_TEXT_HEIGHT],
                              "Hi " + std::string(username) + "!", greetingStyle(layout));
    addAnswer(*this, ShellAssets::MERGE_CONFIRM_UP, at(Keys::MERGE_CONFIRM_BTN_X, Keys::MERGE_CONFIRM_BTN_Y),
              ViewEventType::MERGE_CONFIRM_SELECTED);
    addAnswer(*this, ShellAssets::MERGE_CANCEL_UP, at(Keys::MERGE_CANCEL_BTN_X, Keys::MERGE_CANCEL_BTN_Y),
              ViewEventType::MERGE_CANCEL_SELECTED);
}

FbSignOutView::FbSignOutView() {
    addPanel(*this, ShellAssets::FB_SIGN_OUT_BKG, at(Keys::FB_SIGN_OUT_BKG_X, Keys::FB_SIGN_OUT_BKG_Y), Anchor::Center);
    addAnswer(*this, ShellAssets::FB_SIGN_OUT_CONFIRM_BTN_UP,
              at(Keys::FB_SIGN_OUT_CONFIRM_BTN_X, Keys::FB_SIGN_OUT_CONFIRM_BTN_Y),
              ViewEventType::FB_SIGN_OUT_CONFIRM_CLICKED);
    addAnswer(*this, ShellAssets::FB_SIGN_OUT_CANCEL_BTN_UP,
              at(Keys::FB_SIGN_OUT_CANCEL_BTN_X, Keys::FB_SIGN_OUT_CANCEL_BTN_Y),
              ViewEventType::FB_SIGN_OUT_CANCEL_CLICKED);
}

// The damage is copied because the questions are built from it again on later taps, long after the
// constructor's argument may be gone.
DamagedRecordsView::DamagedRecordsView(const DamagedRecords& damage) : damage_(damage) {
    addPanel(*this, ShellAssets::RECORDS_DAMAGED_BKG, at(Keys::RECORDS_DAMAGED_BKG_X, Keys::RECORDS_DAMAGED_BKG_Y),
             Anchor::TopLeft);
    ask();
}

// Words the first question and gives it one or two buttons. It reads only damage_, which nothing
// here changes, so coming back from the second question shows the same choice again.
void DamagedRecordsView::ask() {
    const auto& lastGoodCopy = damage_.lastGoodCopy;
    const std::string what = damage_.missing ? "It is missing" : "It is damaged";
    const std::string anew = "Start anew as a new guest, with a fresh purse of coins.";
    // The most particular case is tested first: two differing keys are named before the general
    // words for a lost secret, and a secret's trouble comes before the save's. With a damaged
    // secret and a good copy, the player is told of the key and not of the copy.
    if (damage_.differingKeys.size() == 2)
        addWords("The two keys that show your save is yours differ on this device, and either may be the one that "
                 "reaches your coins: " +
                 damage_.differingKeys[0].string() + " and " + damage_.differingKeys[1].string() +
                 ". Put the right one back in both, or start anew as a new guest, with a fresh purse of coins.");
    else if (damage_.secret)
        addWords(std::string("The key that shows your save is yours is ") + (damage_.missing ? "missing" : "damaged") +
                 " on this device, which cannot reach your coins without it. " + anew);
    else if (lastGoodCopy)
        addWords(what + ". Go back to your last good save, from " + spokenTime(*lastGoodCopy) +
                 "? What you played after that is lost.");
    else
        addWords(what + ", and there is no earlier save to go back to. " + anew);
    // Both forms of the button lead to the second question. No event is sent until that one is
    // confirmed.
    const auto startAnew = [this](display::Button& button) {
        // The question is built anew in the turn of the tap, which the button that was tapped outlives.
        button.onTap([this] { askAgain(); });
    };
    // Going back is offered only while the secret is whole, since an earlier save cannot be
    // reached without its key either. So a good copy with a damaged secret still gets the single
    // button, at a position of its own.
    if (lastGoodCopy && !damage_.secret) {
        sendOnTap(addButton(*question_, ShellAssets::RECORDS_BACK_TO_COPY_BTN_UP,
                            at(Keys::RECORDS_DAMAGED_BACK_BTN_X, Keys::RECORDS_DAMAGED_BTN_Y)),
                  *this, ViewEventType::RECORDS_BACK_TO_COPY_CLICKED);
        startAnew(addButton(*question_, ShellAssets::RECORDS_START_ANEW_INSTEAD_BTN_UP,
                            at(Keys::RECORDS_DAMAGED_ANEW_BTN_X, Keys::RECORDS_DAMAGED_BTN_Y)));
    } else {
        startAnew(addButton(*question_, ShellAssets::RECORDS_START_ANEW_BTN_UP,
                            at(Keys::RECORDS_DAMAGED_ONLY_BTN_X, Keys::RECORDS_DAMAGED_BTN_Y)));
    }
}

// Asks for the second confirmation. The words depend on whether the secret or the save is at
// fault, and on whether any file was set aside: with an empty list they say that the loss is for
// good, and the text gathered in "where" goes unused.
void DamagedRecordsView::askAgain() {
    const std::string question = "Start anew as a new guest, with a fresh purse of coins? ";
    const auto& aside = damage_.setAsideAs;
    const bool several = aside.size() > 1;
    // Each name on a line of its own, which it fills.
    std::string where = several ? " stay in the game's data folder as" : " stays in the game's data folder as";
    // Only the last part of each path is shown, so "saves/old.dat" adds a line that reads
    // "old.dat".
    for (const auto& name : aside)
        where += "\n" + name.filename().string();
    if (!damage_.secret)
        addWords(question + (aside.empty() ? "What you played on this device is lost for good."
                                           : "Your old save, with its coins," + where));
    else if (aside.empty())
        addWords(question + "The save that the missing key reached is out of reach for good.");
    else
        addWords(question +
                 (!damage_.differingKeys.empty() ? "The two keys"
                  : several                      ? "The damaged keys"
                                                 : "The damaged key") +
                 where);
    // A lost secret and a lost save are started anew by different events, so the listener learns
    // from the event which one to replace.
    sendOnTap(addButton(*question_, ShellAssets::RECORDS_START_ANEW_SURE_BTN_UP,
                        at(Keys::RECORDS_DAMAGED_BACK_BTN_X, Keys::RECORDS_DAMAGED_BTN_Y)),
              *this,
              damage_.secret ? ViewEventType::SECRET_START_ANEW_CLICKED : ViewEventType::RECORDS_START_ANEW_CLICKED);
    // Where the first START ANEW was, or beside it: a second tap there does not start anew.
    addButton(*question_, ShellAssets::RECORDS_START_ANEW_CANCEL_BTN_UP,
              at(Keys::RECORDS_DAMAGED_ANEW_BTN_X, Keys::RECORDS_DAMAGED_BTN_Y))
        .onTap([this] { ask(); });
}

// Starts a fresh question: the old container goes with its words and buttons, and a new one takes
// its place. It must run before any button is added, because the buttons are put into the
// container that question_ points to.
void DamagedRecordsView::addWords(const std::string& words) {
    // The pointer is null only on the first call, from the constructor, when there is no earlier
    // question to take away.
    if (question_)
        removeChild(*question_, true);
    question_ = &add<Container>();
    const core::Layout& layout = shellLayout();
    // As the words that are painted on the other questions.
    const double size = layout[Keys::RECORDS_DAMAGED_TEXT_FONT_SIZE];
    // The glow grows with the letters, at 6% of their size: a font size of 50 gets a glow of 3.
    auto& text = question_->addAt<display::TextField>(
        layout[Keys::RECORDS_DAMAGED_TEXT_X], layout[Keys::RECORDS_DAMAGED_TEXT_Y],
        layout[Keys::RECORDS_DAMAGED_TEXT_WIDTH], layout[Keys::RECORDS_DAMAGED_TEXT_HEIGHT], words,
        display::TextStyle{.font = core::Fonts::ARIAL_ROUNDED_MT_BD,
                           .size = size,
                           .color = 0xFFFFFF,
                           .glow = display::Glow{.color = 0x1A0838, .size = size * 0.06}});
    text.touchable = false;
}

// Both years are taken in local time, so around New Year the year is left out or shown by the
// device's own calendar. A save from 21:05 on 30 December 2020, read in 2021, gives "Wednesday,
// December 30, 2020 at 9:05 PM".
std::string DamagedRecordsView::spokenTime(std::chrono::system_clock::time_point time) {
    const auto local = [](std::time_t moment) {
        std::tm parts{};
        // localtime_r fills the caller's own struct, where localtime would hand out a shared one
        // that the second call could overwrite.
        localtime_r(&moment, &parts);
        return parts;
    };
    const std::tm when = local(std::chrono::system_clock::to_time_t(time));
    const bool thisYear = when.tm_year == local(std::time(nullptr)).tm_year;
    // A longer format must still fit here with its closing zero, as strftime leaves the contents
    // undefined when the text does not fit.
    char spoken[96];
    std::strftime(spoken, sizeof spoken, thisYear ? "%A, %B %-d at %-I:%M %p" : "%A, %B %-d, %Y at %-I:%M %p", &when);
    return spoken;
}

// There is one button and no way to decline. The tap only sends the event; the pop-up does not
// reconnect by itself.
NetworkLostView::NetworkLostView() {
    addPanel(*this, ShellAssets::CONNECTION_LOST_BKG, at(Keys::CONNECTION_LOST_BKG_X, Keys::CONNECTION_LOST_BKG_Y),
             Anchor::TopLeft);
    addAnswer(*this, ShellAssets::CONNECTION_LOST_BTN_UP, at(Keys::CONNECTION_LOST_BTN_X, Keys::CONNECTION_LOST_BTN_Y),
              ViewEventType::NETWORK_RECONNECT_BTN_CLICKED);
}

// The layout's X is the middle of the notice and its Y the top edge, so half the width is taken
// off: an X of 500 and a width of 300 put the left edge at 350.
CasinoUnreachableNotice::CasinoUnreachableNotice() {
    const core::Layout& layout = shellLayout();
    auto& plate = addImage(
        *this, ShellAssets::OUTAGE_NOTICE_BKG,
        {layout[Keys::OUTAGE_NOTICE_X] - layout[Keys::OUTAGE_NOTICE_WIDTH] / 2, layout[Keys::OUTAGE_NOTICE_Y]});
    // Play goes on beneath the notice, so neither the plate nor the container may catch a tap
    // meant for the game.
    plate.touchable = false;
    touchable = false;
}

} // namespace korvana::shell
