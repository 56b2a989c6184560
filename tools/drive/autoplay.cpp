#include "tools/drive/driver.h"

#include "core/view/modules.h"
#include "games/common/events/game_events.h"
#include "games/common/game_common_assets.h"
#include "games/common/view/balance_pop_ups.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/display/button.h"

#include <algorithm>
#include <span>

namespace korvana::drive {
namespace {

using display::Button;
using display::DisplayObject;

/// Between two looks at the screen.
constexpr double glanceSeconds = 0.25;

/// Whether the node belongs to something that waits for the player: a pop-up of the machine, or its mini-game.
bool awaitsPlayer(const DisplayObject& node, const DisplayObject* machine) {
    for (const DisplayObject* part = &node; part; part = part->parent())
        if (part->parent() == machine)
            return controls::PopUpManager::isPopUp(*part) || dynamic_cast<const core::IMiniGameModule*>(part);
    return false;
}

bool cameSince(const Trace& trace, std::size_t first, const EventType& event) {
    const auto recent = std::span(trace.events()).subspan(first);
    return std::ranges::find(recent, event.name(), &TracedEvent::type) != recent.end();
}

} // namespace

std::vector<Button*> Driver::choices() {
    std::vector<Button*> buttons = shown<Button>();
    std::erase_if(buttons, [this](const Button* button) {
        return !button->enabled() || !awaitsPlayer(*button, screen()) || stage().hitTest(centerOf(*button)) != button;
    });
    return buttons;
}

Button* Driver::nextChoice() {
    if (!shown<games::ZeroBalanceView>().empty())
        throw DriveError("the player has run out of coins");
    std::vector<Button*> buttons = choices();
    std::erase_if(buttons, [](const Button* button) {
        return button->shownTexture() == games::GameCommonAssets::LOW_BALANCE_BUY_BTN_UP;
    });
    // Taking the choices in turn leads down every road of a mini-game sooner or later.
    return buttons.empty() ? nullptr : buttons[tapsThrough_++ % buttons.size()];
}

bool Driver::rests() {
    const auto* const spin = dynamic_cast<Button*>(find("SpinButton"));
    return spin && spin->enabled() && stage().hitTest(centerOf(*spin)) == spin;
}

void Driver::tapThrough() {
    if (Button* const choice = nextChoice())
        tap(*choice);
}

void Driver::playUntil(std::string_view what, const std::function<bool()>& isThere) {
    double deadline = runtime::realTime() + patience;
    while (!isThere()) {
        const std::size_t seen = trace_->events().size();
        tapThrough();
        if (!isThere())
            wait(glanceSeconds);
        // A series of free spins may take any time, so each spin and each mini-game renews the patience.
        if (cameSince(*trace_, seen, games::SpinEventType::START) ||
            cameSince(*trace_, seen, games::BonusGameEventType::SHOW_REQUEST))
            deadline = runtime::realTime() + patience;
        if (runtime::realTime() >= deadline)
            throw DriveError("waited in vain for " + std::string(what));
    }
}

void Driver::playUntil(const EventType& event) {
    const std::size_t first = trace_->events().size();
    playUntil(event.name(), [&] { return cameSince(*trace_, first, event); });
}

void Driver::play(int spins) {
    if (!dynamic_cast<core::IGameModule*>(screen()))
        throw DriveError("no machine is open");
    const auto rests = [this] { return this->rests(); };
    playUntil("the spin button", rests);
    for (int spin = 0; spin < spins; ++spin) {
        tap("SpinButton");
        // Every paid spin ends with this, after all the free spins and bonus games that it brings.
        playUntil(games::ScatterEventType::NO_SCATTER);
        playUntil("the spin button", rests);
    }
}

} // namespace korvana::drive
