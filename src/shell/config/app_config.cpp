/*
 * Fills the shared configuration model from two sources and answers look-ups on it. On
 * LOAD_GENERIC_DATA_REQ the command takes pay lines and games from the shell's JSON and bets,
 * level columns and unlock levels from the XML table, then announces that the data is parsed.
 * Columns are plain lists in document order, so the position of a row serves as its index.
 */
#include "shell/config/app_config.h"

#include "core/events/data_events.h"
#include "core/interfaces/player.h"
#include "core/vos/config_vo.h"
#include "platform/base/numbers.h"
#include "shell/config/generic_data_parser.h"

#include <pugixml.hpp>

#include <algorithm>

namespace korvana::shell {
namespace {

/// The level and bet table, read by columns.
class LevelAndBetTable {
public:
    // pugixml's load_buffer parses a copy, so the text need not outlive the constructor, and the
    // explicit size allows text without a closing zero.
    explicit LevelAndBetTable(std::string_view text) {
        if (const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size()); !result)
            throw DataError("Generic.xml", std::string("is no XML: ") + result.description());
    }

    /// An attribute that is missing reads as 0.
    std::vector<double> column(const char* group, const char* row, const char* attribute) const {
        std::vector<double> values;
        // A missing group gives a null node without children, and so an empty column and no error.
        for (const pugi::xml_node node : document_.document_element().child(group).children(row))
            values.push_back(node.attribute(attribute).as_double());
        return values;
    }

    std::vector<double> perLevel(const char* attribute) const { return column("levels", "level", attribute); }

private:
    pugi::xml_document document_;
};

/// Fills the configuration from the built-in table and the shell's "generic-data".
class ParseGenericDataCommand : public mvc::Command {
public:
    ParseGenericDataCommand(mvc::Injector& injector, DataSource shellData, std::string_view table)
        : config_(injector.get<core::IAppConfigModel>()),
          parser_(injector.create<IGenericDataParser>()),
          shellData_(std::move(shellData)),
          table_(table) {}

    void execute() {
        // The parser must be given its data before either fetch below.
        parser_->initializeDataObject(shellData_(core::ConfigVO::GENERIC_DATA_FILE));
        config_.initPayLinesConfig(parser_->fetchPayLinesConfig());
        config_.initGamesInfo(parser_->fetchGamesInfo());

        config_.setValidBetAmounts(table_.column("bets", "bet", "amount"));
        config_.setMaxBetAmounts(table_.perLevel("max_bet"));
        config_.setHourlyBonusAmounts(table_.perLevel("bonus"));
        config_.setLevelupRewardAmounts(table_.perLevel("reward"));
        config_.setXpNeeded(table_.perLevel("xp"));
        config_.setDefaultBetAmountsIndex(table_.perLevel("def_bet"));
        config_.setMinLevelsForUnlock(table_.column("games", "game", "minLevel"));
        // Sent last, so listeners find every list set; an exception on the way leaves it unsent.
        dispatch(core::DataEventType::GENERIC_DATA_PARSED);
    }

private:
    core::IAppConfigModel& config_;
    std::shared_ptr<IGenericDataParser> parser_;
    DataSource shellData_;
    LevelAndBetTable table_;
};

} // namespace

int AppConfigModel::betIndexFromBetAmount(double amount) const {
    // Compares exactly. With bets 1, 5 and 10, the amount 5 gives index 1 and 7 gives -1.
    const auto bet = std::ranges::find(bets_, amount);
    return bet == bets_.end() ? -1 : static_cast<int>(bet - bets_.begin());
}

double AppConfigModel::maxBetAmount() const {
    // The level is a zero-based row index, so the first row belongs to level 0.
    return maxBets_.at(injector().get<core::IPlayerCacheModel>().level());
}

int AppConfigModel::getBonusAmount(int level) const {
    // With bonuses 100, 150 and 200, level 2 gives 200.
    return toInt32(bonuses_.at(level));
}

void mapAppConfig(mvc::Injector& injector, mvc::CommandMap& commands, DataSource shellData, std::string_view table) {
    injector.mapSingleton<core::IAppConfigModel, AppConfigModel>();
    injector.mapClass<IGenericDataParser, GenericDataParser>();
    // The table is passed as a view, so its text must stay alive as long as the command can be
    // started. The built-in table does.
    commands.mapWith<ParseGenericDataCommand>(core::DataEventType::LOAD_GENERIC_DATA_REQ, std::move(shellData), table);
}

} // namespace korvana::shell
