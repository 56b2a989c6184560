#pragma once

#include <optional>
#include <string>

namespace korvana::core {

/// What the application knows about the current run, apart from the player's record.
class ISessionModel {
public:
    virtual ~ISessionModel() = default;

    /// UTC seconds as last fetched; 0 until then.
    virtual double utcTime() const = 0;
    virtual void setUtcTime(double seconds) = 0;

    /// The game id of the machine that was opened last.
    virtual std::optional<int> runningGame() const = 0;
    /// Clears `gameInitialised` and announces the change.
    virtual void setRunningGame(int gameId) = 0;

    virtual const std::string& runningBonusGame() const = 0;
    virtual void setRunningBonusGame(const std::string& id) = 0;

    /// The key of the player's backend record; empty until the player is known.
    virtual const std::string& playerId() const = 0;
    /// Stores the id and announces that the player is known.
    virtual void initPlayerId(const std::string& id) = 0;

    /// Whether the running machine's models have been set up, so that a reload after a bonus game keeps them.
    virtual bool gameInitialised() const = 0;
    virtual void setGameInitialised(bool initialised) = 0;

    virtual double gamesListScrollPosition() const = 0;
    virtual void setGamesListScrollPosition(double position) = 0;

    /// Counted: the application keeps running in the background until every request has been suspended.
    virtual void requestBackgroundExecution() = 0;
    virtual void suspendBackgroundExecution() = 0;
};

/// The codec of the device's login file.
class ILoginInfoParser {
public:
    virtual ~ILoginInfoParser() = default;

    virtual void initialize(const std::string& loginInfo) = 0;
    virtual std::string playerId() const = 0;
    /// The content to store for a player id.
    virtual std::string formCompiledObject(const std::string& playerId) const = 0;
};

} // namespace korvana::core
