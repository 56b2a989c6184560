/*
 * Draws the free-coins strip and the pop-up of the bonus wheel. The views decide nothing about the
 * bonus: they are told what to show and send taps on as ViewEventType events. The wheel is the
 * exception in that it runs itself: Spin puts it on the frame clock, and its STOPPED event brings
 * up the Collect button.
 */
#include "lobby/view/free_coins_views.h"

#include "lobby/events/lobby_events.h"
#include "lobby/view/view_support.h"
#include "platform/base/numbers.h"

namespace korvana::lobby {

using namespace display;

namespace {

// Holds layout keys and texture names rather than values, so the buttons can be constants.
// addButton looks them up when a view is built.
struct LabelledButton {
    const char* label;
    const char* up;
    const char* down;
    core::NumberKey x, y;
};

constexpr LabelledButton collectCoinsButton{"Collect", LobbyAssets::BTN_HOURLY_BONUS_COLLECT_UP,
                                            LobbyAssets::BTN_HOURLY_BONUS_COLLECT_DOWN, Keys::HOUR_COLLECT_BTN_X,
                                            Keys::HOUR_COLLECT_BTN_Y};
constexpr LabelledButton spinButton{"Spin", LobbyAssets::BTN_MEGA_BONUS_SPIN_UP, LobbyAssets::BTN_MEGA_BONUS_SPIN_DOWN,
                                    Keys::MEGA_BONUS_SPIN_BTN_X, Keys::MEGA_BONUS_SPIN_BTN_Y};
constexpr LabelledButton collectPrizeButton{"Collect", LobbyAssets::BTN_MEGA_BONUS_COLLECT_UP,
                                            LobbyAssets::BTN_MEGA_BONUS_COLLECT_DOWN, Keys::MEGA_BONUS_COLLECT_BTN_X,
                                            Keys::MEGA_BONUS_COLLECT_BTN_Y};

Button& addButton(Container& view, const LabelledButton& look) {
    auto& button =
        view.addAt<Button>(layout()[look.x], layout()[look.y], lobbyTexture(look.up), lobbyTexture(look.down));
    button.label().style = {.font = core::KVAssetManager::fetchLoadedFont(core::CommonAssets::FONT_SANS_NARROW_BOLD),
                            .size = TextStyle::nativeSize,
                            .color = 0xFFFFFF};
    button.label().setText(look.label);
    return button;
}

} // namespace

HourlyBonusView::HourlyBonusView(int atX, int atY) {
    moveTo(atX, atY);

    auto& row = addAt<Container>(layout()[Keys::PROGRESS_BARS_CONTAINER_X], layout()[Keys::PROGRESS_BARS_CONTAINER_Y]);
    for (const char* texture : LobbyAssets::HOURLY_BONUS_PROGRESS) {
        // The count of bars made so far is this bar's index, so the bar may join the list only
        // after its position and name are set.
        auto& bar = row.addAt<Image>(layout()[Keys::HOUR_BONUS_PROGRESS_X].at(bars_.size()), 0, lobbyTexture(texture));
        bar.name = "progressBar" + std::to_string(bars_.size());
        bars_.push_back(&bar);
    }
    resetProgress();

    timer_ = &addAt<TextField>(layout()[Keys::TIMER_TEXT_X], layout()[Keys::TIMER_TEXT_Y],
                               layout().whole(Keys::TIMER_TEXT_WIDTH), layout().whole(Keys::TIMER_TEXT_HEIGHT), "",
                               TextStyle{.font = "ArialRoundedMTBold", .size = 17, .color = 0xFFFFFF});

    collect_ = &addButton(*this, collectCoinsButton);
    collect_->visible = false;
    collect_->onTap([this] {
        // Hidden before the event goes out, so that a second tap cannot ask for the same bonus and
        // a listener that shows the button again is not overruled.
        collect_->visible = false;
        events().dispatch(ViewEventType::HOURLY_BONUS_COLLECT_CLICKED);
    });
}

void HourlyBonusView::enableCollection(int prevProgress, int newProgress) {
    // Bars are only ever switched on below, so those of a fuller, earlier cycle have to go first.
    // With 2 past collections and 1 on offer, the first three bars show.
    resetProgress();
    collect_->visible = true;
    showCollectedBonus(prevProgress + newProgress);
}

// Leaves bars beyond the count as they are. A count above the number of bars throws
// std::out_of_range.
void HourlyBonusView::showCollectedBonus(int count) {
    for (int bar = 0; bar < count; ++bar)
        bars_.at(bar)->visible = true;
}

void HourlyBonusView::resetProgress() {
    for (Image* bar : bars_)
        bar->visible = false;
}

MegaBonusWheel::MegaBonusWheel(double atX, double atY, const std::vector<int>& amounts, int rotationAmount) {
    // With 15 amounts a sector is 24 degrees, so a turn by 105 sectors is 2520 degrees, or seven
    // whole turns, and takes 16.8 seconds.
    const double sectorDegrees = 360.0 / amounts.size();
    totalTime_ = rotationAmount * sectorDegrees / WHEEL_SPEED;

    moveTo(atX, atY);
    add<Image>(lobbyTexture(LobbyAssets::MEGA_BONUS_WHEEL));
    for (int sector = 0; const int amount : amounts)
        addAmount(amount, sectorDegrees * sector++);
    // Done after the picture and the amounts are in place, so that the wheel is positioned by its
    // middle and turns about it.
    centerPivot();
}

void MegaBonusWheel::addAmount(int amount, double degrees) {
    const double distance = layout()[Keys::TEXT_DISTANCE_FROM_CENTER];
    // Degrees run clockwise from the top. As y grows downwards, the cosine is subtracted: 0
    // degrees lies above the centre and 90 to the right of it.
    auto& text = addCentered<TextField>(
        layout()[Keys::MEGA_BONUS_WHEEL_CENTER_X] + distance * std::sin(toRadians(degrees)),
        layout()[Keys::MEGA_BONUS_WHEEL_CENTER_Y] - distance * std::cos(toRadians(degrees)),
        layout()[Keys::MEGA_BONUS_TEXT_WIDTH], layout()[Keys::MEGA_BONUS_TEXT_HEIGHT], std::to_string(amount));
    // The extra quarter turn sets each number along its radius instead of across it.
    text.rotation = toRadians(90 + degrees);
}

void MegaBonusWheel::advanceTime(double seconds) {
    if (seconds == 0)
        return;
    // Comparing for equality works because std::min below stores totalTime_ itself at the end.
    // STOPPED therefore comes one step after the wheel has reached its final angle.
    if (elapsed_ == totalTime_) {
        stopAnimating();
        events().dispatch(STOPPED);
        return;
    }
    elapsed_ = std::min(elapsed_ + seconds, totalTime_);
    // Worked out from the whole elapsed time, not added step by step, so the frame rate does not
    // affect where the wheel stops.
    rotation = toRadians(WHEEL_SPEED * elapsed_);
}

MegaBonusView::MegaBonusView() {
    add<Image>(lobbyTexture(LobbyAssets::MEGA_BONUS_BKG));
    collect_ = &addButton(*this, collectPrizeButton);
    collect_->visible = false;
    collect_->onTap([this] { events().dispatch(ViewEventType::MEGA_BONUS_COLLECT_CLICKED); });
}

void MegaBonusView::build(const MegaBonusVO& data) {
    auto& wheel = add<MegaBonusWheel>(layout().whole(Keys::MEGA_BONUS_WHEEL_X),
                                      layout().whole(Keys::MEGA_BONUS_WHEEL_Y), data.amounts, data.amountsWinIndex);
    wheel.events().listen(MegaBonusWheel::STOPPED, *this, [this] { collect_->visible = true; });

    Button& spin = addButton(*this, spinButton);
    spin.onTap([&spin, &wheel] {
        // The wheel can be started only once, as nothing here enables the button again.
        spin.setEnabled(false);
        wheel.startAnimating(wheel);
    });
}

} // namespace korvana::lobby
