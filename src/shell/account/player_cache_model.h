/*
 * Holds the player's balance, experience, level and bonus state in memory, for the shell to read
 * and change. Changes of balance and level go out as events, and so do those of experience apart
 * from its first value; the bonus values change silently. PlayerDataService changes the cache
 * along with its saves, and lets the stored record overwrite it through the refresh methods once
 * no save is unanswered.
 */
#pragma once

#include "core/interfaces/player.h"
#include "platform/base/numbers.h"
#include "platform/mvc/actor.h"

#include <limits>

namespace korvana::shell {

/// The player's state in memory, which announces the changes that the header shows.
class PlayerCacheModel : public core::IPlayerCacheModel, public mvc::Actor {
public:
    double balance() const override { return balance_; }
    void setBalance(double balance) override;
    double deductedAmount() const override { return deductedAmount_; }
    // Announces nothing and leaves the balance alone, but the next refreshBalance measures the
    // stored value against the new sum.
    void setDeductedAmount(double amount) override { deductedAmount_ = amount; }
    // A negative value takes coins away too, but unlike deductFromBalance it is not counted as
    // deducted. It suits a change that the record receives as well.
    void addToBalance(double value) override { setBalance(balance_ + value); }
    void deductFromBalance(double value) override;
    void refreshBalance(double stored) override;

    // Silent, unlike the other ways to change the experience.
    void initXP(double xp) override { experience_ = xp; }
    double experience() const override { return experience_; }
    void addToExperience(double value) override { setExperience(experience_ + value); }
    void refreshExperience(double xp) override;

    int level() const override { return level_; }
    void setLevel(int level) override;
    int nextLevel() const override { return level_ + 1; }
    void levelUp() override;

    void initBonusCollectionCount(int count) override { collectionCount_ = count; }
    int bonusCollectionCount() const override { return collectionCount_; }
    /// Throws for 0.
    void setBonusCollectionCount(int count) override;
    // A record may well hold 0, so this must not go through the setter, which throws for it.
    void refreshHourlyBonusCollectionCount(int collected) override { collectionCount_ = collected; }

    void initBonusLastCollectionTimeStamp(double timeStamp) override { collectionTime_ = timeStamp; }
    double bonusCollectionTimeStamp() const override { return collectionTime_; }
    /// Throws for 0.
    void setBonusCollectionTimeStamp(double timeStamp) override;
    void refreshHourlyBonusCollectionTime(double collectionTime) override { collectionTime_ = collectionTime; }

    void initMegaBonusAmountsStartIndex(int index) override { wheelStartIndex_ = index; }
    int megaBonusAmountsStartIndex() const override { return wheelStartIndex_; }
    void setMegaBonusAmountsStartIndex(int index) override { wheelStartIndex_ = index; }
    void refreshMegaBonusStartIndex(int startIndex) override { wheelStartIndex_ = startIndex; }

    // The magnitude is kept as a whole number, so each way in converts it and the getter gives
    // back the converted value.
    void initMegaBonusWheelRotationMagnitude(double magnitude) override { wheelRotation_ = toInt32(magnitude); }
    double megaBonusWheelRotationMagnitude() const override { return wheelRotation_; }
    void setMegaBonusWheelRotationMagnitude(double magnitude) override { wheelRotation_ = toInt32(magnitude); }
    void refreshMegaBonusWheelRotationMagn(double magnitude) override { wheelRotation_ = toInt32(magnitude); }

    // PlayerDataService writes the same -1 to the record for both, so a later refresh agrees with
    // the reset.
    void resetMegaBonusModel() override { wheelStartIndex_ = wheelRotation_ = -1; }

private:
    void setExperience(double xp);

    double balance_ = 0;
    // Already taken off balance_ but not off the record: the two together are what the record is
    // expected to hold.
    double deductedAmount_ = 0;
    double experience_ = 0;
    int level_ = 1;
    int collectionCount_ = 0;
    // Not a number means that no time has been set, which 0 could not tell apart from a stored 0.
    // It compares unequal even to itself, so it has to be tested with isnan.
    double collectionTime_ = std::numeric_limits<double>::quiet_NaN();
    int wheelStartIndex_ = 0;
    int wheelRotation_ = 0;
};

} // namespace korvana::shell
