#pragma once

#include "core/interfaces/session.h"
#include "platform/mvc/context.h"
#include "shell/events/load_events.h"
#include "shell/host/machine_files.h"

#include <map>

namespace korvana::shell {

/// What the application knows about the current run. Nothing of it is stored on the device.
class SessionModel final : public mvc::Actor, public core::ISessionModel {
public:
    double utcTime() const override { return utcTime_; }
    void setUtcTime(double seconds) override { utcTime_ = seconds; }

    std::optional<int> runningGame() const override { return runningGame_; }
    void setRunningGame(int gameId) override;

    const std::string& runningBonusGame() const override { return runningBonusGame_; }
    void setRunningBonusGame(const std::string& id) override { runningBonusGame_ = id; }

    const std::string& playerId() const override { return playerId_; }
    void initPlayerId(const std::string& id) override;

    bool gameInitialised() const override { return gameInitialised_; }
    void setGameInitialised(bool initialised) override { gameInitialised_ = initialised; }

    double gamesListScrollPosition() const override { return gamesListScrollPosition_; }
    void setGamesListScrollPosition(double position) override { gamesListScrollPosition_ = position; }

    void requestBackgroundExecution() override;
    void suspendBackgroundExecution() override;

private:
    double utcTime_ = 0;
    std::optional<int> runningGame_;
    std::string runningBonusGame_;
    std::string playerId_;
    bool gameInitialised_ = false;
    double gamesListScrollPosition_ = 0;
    int backgroundRequests_ = 0;
};

/// A machine as the shell opens it.
struct MachineEntry {
    ScreenFactory make;
    /// The picture of its loading screen, which the shell's store holds.
    std::string loadingPicture;
    /// What a folder of its download is checked for when no list vouches for its files.
    MachineNeeds needs;
};

/// The machines, by game id.
using MachineTable = std::map<int, MachineEntry>;

/// Knows which machine a game id stands for.
class GenericModel {
public:
    explicit GenericModel(MachineTable machines) : machines_(std::move(machines)) {}

    /// Null for an id without a machine.
    const MachineEntry* find(std::optional<int> gameId) const;

    /// Counts the openings of machines: only the latest one asked for goes on.
    int openings = 0;

private:
    MachineTable machines_;
};

/// Maps the session, and the commands that open the lobby or a machine and keep the game running in the background.
void mapSession(mvc::Context& context, MachineTable machines);

} // namespace korvana::shell
