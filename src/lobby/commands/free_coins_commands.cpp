/*
 * Runs the hourly bonus and the wheel as a chain of commands joined by events. An init request
 * fetches the time or reuses a known one; once it is available, the bonus is either offered or
 * counted down to, and the countdown's end offers it. Collecting pays and starts the next
 * countdown, except for the last bonus of a cycle, which triggers the wheel. What one command
 * leaves for the next sits in the session, the player's data or the event, so data is written
 * before the event that needs it.
 */
#include "core/events/data_events.h"
#include "core/interfaces/player.h"
#include "core/interfaces/session.h"
#include "core/services/url_loader_service.h"
#include "core/utilities/random.h"
#include "core/vos/config_vo.h"
#include "lobby/commands/lobby_commands.h"
#include "lobby/events/free_coins_events.h"
#include "lobby/model/free_coins_models.h"
#include "lobby/services/countdown_timer_service.h"
#include "platform/base/numbers.h"
#include "platform/mvc/command.h"
#include "platform/runtime/clock.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace korvana::lobby {
namespace {

using mvc::Injector;

/// What the commands of the free coins work with.
class FreeCoinsCommand : public mvc::Command {
public:
    explicit FreeCoinsCommand(Injector& injector)
        : rules_(injector.get<HourlyBonusModel>()),
          wheel_(injector.get<MegaBonusModel>()),
          session_(injector.get<core::ISessionModel>()),
          player_(injector.get<core::IPlayerCacheModel>()),
          playerData_(injector.get<core::IPlayerDataService>()) {}

protected:
    /// The device's own clock is never asked, so setting it forward earns nothing.
    double currentTime() const { return session_.utcTime() + std::floor(runtime::realTime()); }

    // The position in the cycle, counted from 0: with a cycle of 5, a count of 4 or 9 gives 4, and
    // 5 gives 0 again. The cycle must not be 0.
    int collectedInCycle() const { return player_.bonusCollectionCount() % rules_.bonusCycle; }

    /// The countdown lives in this command, which stays until the time is up.
    void startCountdown(int seconds) {
        // The command owns the countdown, so it has to be held until the time is up. The listener
        // is added before the start, so that the end cannot be missed.
        hold();
        listen(TimerEventType::TIME_UP, [this] { release(); });
        countdown_ = injector().create<CountdownTimerService>();
        countdown_->start(seconds);
    }

    // Both saved values feed InitHourlyBonusCommand: while the count is 0 the bonus is due
    // whatever the time stamp says, and from then on the stamp decides.
    void countCollection() {
        playerData_.incrementBonusCollectionCount(1);
        startCountdown(rules_.bonusIntervalSeconds);
        playerData_.saveBonusCollectionTimeStamp(currentTime());
    }

    const HourlyBonusModel& rules_;
    const MegaBonusModel& wheel_;
    core::ISessionModel& session_;
    const core::IPlayerCacheModel& player_;
    core::IPlayerDataService& playerData_;

private:
    std::shared_ptr<CountdownTimerService> countdown_;
};

/// Asks the time service, unless this run knows the time already.
class FetchUTCTimeCommand : public FreeCoinsCommand {
public:
    using FreeCoinsCommand::FreeCoinsCommand;

    void execute() {
        const std::string& url = injector().get<core::ConfigVO>().UTC_API_URL;
        // A time of 0 means not known yet, which holds because ParseUTCCommand refuses values
        // below 1. With no time and no address nothing is sent, so the bonus is neither offered
        // nor counted down to.
        if (session_.utcTime() != 0)
            dispatch(UTCEventType::AVAILABLE);
        else if (!url.empty())
            ask(url);
    }

private:
    void ask(const std::string& url) {
        // Held until the reply or an error arrives. An error only ends the wait: this command
        // sends no AVAILABLE for it.
        hold();
        listen(UTCEventType::FETCHED, [this] { release(); });
        listen(core::DataEventType::ERROR, [this] { release(); });
        loader_ = injector().create<core::URLLoaderService>();
        loader_->load(url, UTCEventType::FETCHED);
    }

    std::shared_ptr<core::URLLoaderService> loader_;
};

class ParseUTCCommand : public FreeCoinsCommand {
public:
    using FreeCoinsCommand::FreeCoinsCommand;

    void execute(const std::string& reply) {
        pugi::xml_document document;
        if (!document.load_buffer(reply.data(), reply.size()))
            throw std::runtime_error("The time service's reply is not XML");
        const double seconds = document.document_element().child("timestamp").text().as_double();
        // pugixml reads a missing element, or text that is no number, as 0, so the lower bound
        // catches those as well.
        if (!std::isfinite(seconds) || seconds < 1)
            throw std::runtime_error("The time service's reply has no timestamp");
        // Stored before the event goes out, because InitHourlyBonusCommand answers it and computes
        // the current time from the session.
        session_.setUtcTime(seconds);
        dispatch(UTCEventType::AVAILABLE);
    }
};

/// Offers the bonus when it is due, and otherwise counts down to it.
class InitHourlyBonusCommand : public FreeCoinsCommand {
public:
    using FreeCoinsCommand::FreeCoinsCommand;

    void execute() {
        const double elapsed = currentTime() - player_.bonusCollectionTimeStamp();
        // With an interval of 3600, an elapsed time of 1000 starts a countdown of 2600, and
        // exactly 3600 is already due.
        if (player_.bonusCollectionCount() == 0 || elapsed >= rules_.bonusIntervalSeconds) {
            dispatch(HourlyBonusEventType::GIVE_BONUS_REQUEST);
        } else {
            dispatch(HourlyBonusEventType::SHOW_COLLECTED, collectedInCycle());
            startCountdown(toInt32(rules_.bonusIntervalSeconds - elapsed));
        }
    }
};

// Answers a bonus that is due at the start and one whose countdown has just ended, so both are
// offered in the same way.
class GiveHourlyBonusCommand : public FreeCoinsCommand {
public:
    using FreeCoinsCommand::FreeCoinsCommand;

    void execute() { dispatch(HourlyBonusEventType::SHOW_COLLECT, {collectedInCycle(), rules_.newCount}); }
};

/// Pays the bonus, or hands the last one of a cycle over to the wheel.
class CollectHourlyBonusCommand : public FreeCoinsCommand {
public:
    using FreeCoinsCommand::FreeCoinsCommand;

    void execute() {
        // The count does not yet include this bonus, hence the + 1: in a cycle of 5, positions 0
        // to 3 pay and 4 goes to the wheel. The wheel's turn is counted only when its win is
        // collected, so leaving before that keeps the position.
        if (collectedInCycle() + 1 == rules_.bonusCycle) {
            dispatch(HourlyBonusEventType::MEGA_BONUS_TRIGGER);
        } else {
            playerData_.addToBalance(rules_.bonusAmount);
            countCollection();
        }
    }
};

/// Draws a wheel and stores it before it is shown, so that quitting and coming back cannot draw a better one.
class InitMegaBonusCommand : public FreeCoinsCommand {
public:
    using FreeCoinsCommand::FreeCoinsCommand;

    void execute() {
        if (player_.megaBonusAmountsStartIndex() == MegaBonusModel::NOT_DRAWN) {
            core::SystemRNG random;
            playerData_.saveMegaBonusAmountsStartIndex(random.getRandomInt(0, wheel_.totalAmounts() - 1));
            playerData_.saveMegaBonusWheelRotationMagnitude(
                random.getRandomInt(MegaBonusModel::MIN_ROTATION_AMOUNT, MegaBonusModel::MAX_ROTATION_AMOUNT));
        }
        // Read back from the player's data, so that a new draw and one stored earlier take the
        // same path. This needs player_ to show the saves above at once.
        const int startIndex = player_.megaBonusAmountsStartIndex();
        dispatch(MegaBonusEventType::INIT_COMPLETE,
                 {wheel_.wheelOrder(startIndex), startIndex, toInt32(player_.megaBonusWheelRotationMagnitude())});
    }
};

class CollectMegaBonusCommand : public FreeCoinsCommand {
public:
    using FreeCoinsCommand::FreeCoinsCommand;

    void execute() {
        // The win is worked out from the stored index and rotation, so the payment has to come
        // before the reset. Counting this collection then moves the player on to the next cycle.
        playerData_.addToBalance(wheel_.calculateWinAmount(toInt32(player_.megaBonusWheelRotationMagnitude()),
                                                           player_.megaBonusAmountsStartIndex()));
        playerData_.resetMegaBonusData();
        countCollection();
        dispatch(MegaBonusEventType::COLLECTION_COMPLETED);
    }
};

} // namespace

void mapFreeCoinsCommands(mvc::CommandMap& commands) {
    commands.map<FetchUTCTimeCommand>(HourlyBonusEventType::INIT_REQUEST);
    commands.map<ParseUTCCommand>(UTCEventType::FETCHED);
    commands.map<InitHourlyBonusCommand>(UTCEventType::AVAILABLE);
    // TIME_UP has two effects: it runs this command, and it releases the one that held the
    // countdown.
    commands.map<GiveHourlyBonusCommand>(HourlyBonusEventType::GIVE_BONUS_REQUEST, TimerEventType::TIME_UP);
    commands.map<CollectHourlyBonusCommand>(HourlyBonusEventType::COLLECT_REQUEST);
    commands.map<InitMegaBonusCommand>(MegaBonusEventType::INIT_REQUEST);
    commands.map<CollectMegaBonusCommand>(MegaBonusEventType::COLLECT_REQUEST);
}

} // namespace korvana::lobby
