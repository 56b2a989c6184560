/*
 * Reads checked numbers from the rules document. Lists pass entry by entry through number() or
 * count(), so a bad entry fails as a single value would, and amounts() scales only after that
 * check.
 */
#include "bg/common/rules/game_data_parser.h"

#include "core/utilities/helpers.h"

namespace korvana::bg {

namespace {

/// Far above any board, and low enough that sums and products of counts cannot overflow.
constexpr int LARGEST_COUNT = 10'000;

} // namespace

void require(bool condition, std::string_view subject, std::string_view complaint) {
    if (!condition)
        throw DataError(subject, complaint);
}

void GameDataParser::require(bool condition, std::string_view complaint) const {
    if (!condition)
        field_.fail(complaint);
}

GameDataParser GameDataParser::operator[](int index) const {
    require(index < size(), "has no entry " + std::to_string(index));
    return {field_.items()[index], baseMultiplier_};
}

double GameDataParser::number() const {
    require(field_.number() >= 0, "must be at least 0");
    return field_.number();
}

int GameDataParser::count() const {
    // The limit is tested before the conversion, so integer() never meets a value too large for an
    // int. 2.9 is read as 2, and 10000 still passes.
    require(number() <= LARGEST_COUNT, "is too large for a count");
    return field_.integer();
}

std::vector<double> GameDataParser::numbers() const {
    std::vector<double> numbers;
    for (const JsonField& item : field_.items())
        numbers.push_back(GameDataParser(item, baseMultiplier_).number());
    return numbers;
}

std::vector<int> GameDataParser::counts() const {
    std::vector<int> counts;
    for (const JsonField& item : field_.items())
        counts.push_back(GameDataParser(item, baseMultiplier_).count());
    return counts;
}

std::vector<double> GameDataParser::amounts() const {
    // The numbers are a list of their own, so scaling leaves the document as it was: 5 and 10 at a
    // multiplier of 2 become 10 and 20.
    std::vector<double> amounts = numbers();
    return core::ArrayHelper::multiplyWith(amounts, baseMultiplier_);
}

} // namespace korvana::bg
