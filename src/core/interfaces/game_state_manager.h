/*
 * Abstracts the storage that keeps the game's progress between runs. Some values exist once, such
 * as the hourly bonus and the mega bonus wheel, while scatters and bonus games are kept per game
 * name. For those, ask the matching canRestore method before calling a restore method.
 */
#pragma once

#include "core/vos/game_vos.h"

#include <string>

namespace korvana::core {

/// A game-state file on the device. A game's name is its id as text.
class IGameStateManager {
public:
    virtual ~IGameStateManager() = default;

    // Balance and experience can only be written through this interface; it has no method that
    // loads them.
    virtual void saveBalance(double balance) = 0;
    virtual void saveExperience(double xp) = 0;
    virtual void saveTimeZoneDifference(double value) = 0;
    virtual void savePreviousCollectionDate(double value) = 0;
    virtual double loadTimeZoneDifference() = 0;
    virtual double loadPrevCollectionDate() = 0;

    virtual bool canRestoreScatter(const std::string& gameName) = 0;
    // Stores the bet and the lines with the scatter in one call, though they are read back by
    // three separate ones.
    virtual void saveScatter(const ScatterVO& info, const std::string& gameName, double bet, unsigned lines) = 0;
    virtual ScatterVO restoreScatter(const std::string& gameName) = 0;
    virtual double restoreScatterBet(const std::string& gameName) = 0;
    virtual unsigned restoreScatterPaylines(const std::string& gameName) = 0;

    virtual void addBonusGame(const std::string& gameName, double multiplier, double bet) = 0;
    virtual bool canRestoreBonusGame(const std::string& gameName) = 0;
    // An added bonus game has to be removed explicitly; the restore methods are not declared to do
    // it.
    virtual void removeBonusGame(const std::string& gameName) = 0;
    virtual double restoreBonusMultiplier(const std::string& gameName) = 0;
    virtual double restoreBonusGameBet(const std::string& gameName) = 0;

    virtual int loadHourlyBonusCollectionCount() = 0;
    virtual void saveHourlyBonusCollectionCount(int count) = 0;
    virtual double loadHourlyBonusCollectionTimeStamp() = 0;
    virtual void saveHourlyBonusCollectionTimeStamp(double timeStamp) = 0;
    // An int here but a double in IPlayerCacheModel, so a fraction would not survive the save.
    virtual int loadMegaBonusWheelRotationMagn() = 0;
    virtual void saveMegaBonusWheelRotationMagn(int magnitude) = 0;
    virtual int loadMegaBonusAmountsStartIndex() = 0;
    virtual void saveMegaBonusAmountsStartIndex(int index) = 0;
};

} // namespace korvana::core
