/*
 * Changes the cached balance, experience and level, and announces each change so that the views
 * follow. The refresh methods take the stored record's values and stay silent when nothing
 * differs.
 */
#include "shell/account/player_cache_model.h"

#include "shell/events/account_events.h"

#include <stdexcept>

namespace korvana::shell {

void PlayerCacheModel::setBalance(double balance) {
    balance_ = balance;
    dispatch(BalanceEventType::UPDATE, balance);
}

void PlayerCacheModel::deductFromBalance(double value) {
    deductedAmount_ += value;
    setBalance(balance_ - value);
}

void PlayerCacheModel::refreshBalance(double stored) {
    // The deducted amount is off the shown balance but not yet off the stored one. With 30
    // deducted and 70 shown, a stored 100 changes nothing, while a stored 120 shows 90.
    if (stored != balance_ + deductedAmount_)
        setBalance(stored - deductedAmount_);
}

void PlayerCacheModel::setExperience(double xp) {
    experience_ = xp;
    dispatch(XPProgressEventType::UPDATE);
}

void PlayerCacheModel::refreshExperience(double xp) {
    if (xp != experience_)
        setExperience(xp);
}

void PlayerCacheModel::setLevel(int level) {
    level_ = level;
    dispatch(LevelEventType::UPDATE, level);
}

void PlayerCacheModel::levelUp() {
    // Raised before the event goes out, so a listener that reads the level sees the new one.
    dispatch(LevelEventType::LEVEL_UP, ++level_);
}

void PlayerCacheModel::setBonusCollectionCount(int count) {
    // Checked before anything is stored, so the old count survives the exception.
    if (count == 0)
        throw std::invalid_argument("[RERoziz]: Use initCollectionCount instead");
    collectionCount_ = count;
}

void PlayerCacheModel::setBonusCollectionTimeStamp(double timeStamp) {
    if (timeStamp == 0)
        throw std::invalid_argument("[RERoziz]: Use initLastCollectionTimeStamp instead");
    collectionTime_ = timeStamp;
}

} // namespace korvana::shell
