#pragma once

#include "core/interfaces/game_state_manager.h"
#include "core/services/file_system_service.h"
#include "platform/mvc/injector.h"

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace korvana::shell {

/// Holds the one game-state document. It is absent until a service first needs it.
struct GameStateFile {
    std::shared_ptr<pugi::xml_document> gameState;
};

/// Keeps game state in an XML file on the device, which it writes whole after every change. What is absent reads as 0,
/// and as -1 for the bonus wheel. The player's own state is in the backend's record, and the game does not use this.
class LocalGameStateManagerService final : public core::IGameStateManager {
public:
    explicit LocalGameStateManagerService(mvc::Injector& injector);

    void saveBalance(double balance) override { saveValue("balance", balance); }
    void saveExperience(double xp) override { saveValue("xp", xp); }
    void saveTimeZoneDifference(double value) override { saveValue("timeDiff", value); }
    void savePreviousCollectionDate(double value) override { saveValue("prevCollectDate", value); }
    double loadTimeZoneDifference() override;
    double loadPrevCollectionDate() override;

    bool canRestoreScatter(const std::string& gameName) override;
    void saveScatter(const core::ScatterVO& info, const std::string& gameName, double bet, unsigned lines) override;
    core::ScatterVO restoreScatter(const std::string& gameName) override;
    double restoreScatterBet(const std::string& gameName) override;
    unsigned restoreScatterPaylines(const std::string& gameName) override;

    void addBonusGame(const std::string& gameName, double multiplier, double bet) override;
    bool canRestoreBonusGame(const std::string& gameName) override;
    void removeBonusGame(const std::string& gameName) override;
    double restoreBonusMultiplier(const std::string& gameName) override;
    double restoreBonusGameBet(const std::string& gameName) override;

    int loadHourlyBonusCollectionCount() override;
    void saveHourlyBonusCollectionCount(int count) override;
    double loadHourlyBonusCollectionTimeStamp() override;
    void saveHourlyBonusCollectionTimeStamp(double timeStamp) override;
    int loadMegaBonusWheelRotationMagn() override;
    void saveMegaBonusWheelRotationMagn(int magnitude) override;
    int loadMegaBonusAmountsStartIndex() override;
    void saveMegaBonusAmountsStartIndex(int index) override;

private:
    pugi::xml_node root();
    pugi::xml_node entry(const char* list, const std::string& gameName);
    pugi::xml_node replaceEntry(const char* list, const std::string& gameName);
    void saveValue(const char* element, double value);
    void saveAttribute(const char* element, const char* attribute, double value);
    void save();

    GameStateFile& file_;
    std::shared_ptr<core::FileSystemService> files_;
};

} // namespace korvana::shell
