#include "bg/common/rules/game_data_parser.h"

#include "platform/base/numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace korvana::bg {

void require(bool condition, std::string_view subject, std::string_view complaint) {
    if (!condition)
        throw RulesError(fmt::format("{}: {}", subject, complaint));
}

GameDataParser::GameDataParser(const nlohmann::json& gameplay, double baseMultiplier)
    : value_(&gameplay), baseMultiplier_(baseMultiplier) {}

GameDataParser GameDataParser::inner(const nlohmann::json& value, std::string place) const {
    GameDataParser parser(value, baseMultiplier_);
    parser.place_ = std::move(place);
    return parser;
}

GameDataParser GameDataParser::operator[](std::string_view key) const {
    std::string place = fmt::format("{}.{}", place_, key);
    const auto member = value_->find(key);
    require(member != value_->end(), place, "is missing");
    return inner(*member, std::move(place));
}

GameDataParser GameDataParser::operator[](std::size_t index) const {
    std::string place = fmt::format("{}[{}]", place_, index);
    require(index < size(), place, "is missing");
    return inner((*value_)[index], std::move(place));
}

std::size_t GameDataParser::size() const {
    require(value_->is_array(), place_, "must be a list");
    return value_->size();
}

std::string GameDataParser::text() const {
    require(value_->is_string(), place_, "must be a text");
    return value_->get<std::string>();
}

double GameDataParser::number() const {
    require(value_->is_number() && *value_ >= 0, place_, "must be a number of at least 0");
    return value_->get<double>();
}

int GameDataParser::count() const {
    require(number() <= std::numeric_limits<std::int16_t>::max(), place_, "is too large for a count");
    return toInt32(number());
}

std::vector<double> GameDataParser::numbers() const {
    std::vector<double> numbers;
    for (std::size_t index = 0; index < size(); ++index)
        numbers.push_back((*this)[index].number());
    return numbers;
}

std::vector<int> GameDataParser::counts() const {
    std::vector<int> counts;
    for (std::size_t index = 0; index < size(); ++index)
        counts.push_back((*this)[index].count());
    return counts;
}

std::vector<double> GameDataParser::amounts() const {
    std::vector<double> amounts = numbers();
    for (double& amount : amounts)
        amount *= baseMultiplier_;
    return amounts;
}

} // namespace korvana::bg
