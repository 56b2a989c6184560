/*
 * Reads the guests of the party, deals them under the dishes and computes what the game pays on
 * average. The constructor leaves a non-empty list of characters with unique names and at least
 * one dish each, and the other methods rely on that. dishes expands the list into one name per
 * dish; deal, checkLayout and winChance all build on it.
 */
#include "bg/wonderland/rules/data_model.h"

#include "bg/common/rules/ui_names.h"
#include "core/interfaces/random_number_generator.h"

#include <algorithm>

namespace korvana::bg::wonderland {

DataModel::DataModel(const GameDataParser& gameplay) {
    const GameDataParser characters = gameplay["characters"];
    for (int index = 0; index < characters.size(); ++index) {
        const GameDataParser entry = characters[index];
        CharacterVO character{entry["name"].text(), entry["fillCount"].count(), entry["winning"].number()};
        // Names must be unique because character looks up by name and finds the first match. The
        // test runs before the entry is added, so it does not count itself, and it also covers
        // names without dishes, which are dropped only later.
        entry.require(std::ranges::count(characters_, character.name, &CharacterVO::name) == 0,
                      "has the name of an earlier character");
        characters_.push_back(std::move(character));
    }
    // A character without dishes could never be served, and winChance would index its coefficients
    // at -1.
    std::erase_if(characters_, [](const CharacterVO& character) { return character.fillCount == 0; });
    characters.require(!characters_.empty(), "puts no dish on the table");
}

const CharacterVO& DataModel::character(std::string_view name) const {
    const auto found = std::ranges::find(characters_, name, &CharacterVO::name);
    require(found != characters_.end(), name, "is not at the party");
    return *found;
}

std::vector<std::string> DataModel::dishes() const {
    std::vector<std::string> dishes;
    for (const CharacterVO& character : characters_)
        dishes.insert(dishes.end(), character.fillCount, character.name);
    return dishes;
}

std::vector<std::string> DataModel::deal(core::IRandomNumberGenerator& random) const {
    return random.randomizeArray(dishes());
}

void DataModel::checkLayout(const LayoutCheck& layout) const {
    const LayoutCheck party = layout.member(PARTY_VIEW_ROOT);
    party.textField(UINames::WIN_AMOUNT_VALUE);

    // Any character can be dealt to any dish, so the check needs just the number of dishes, not
    // who is under them.
    const int dishCount = static_cast<int>(dishes().size());
    for (int dish = 0; dish < dishCount; ++dish)
        party.tile(dish).image(numbered(PARTY_VIEW_VALUE_PREFIX, dish)).isHiddenOverlay();

    for (const CharacterVO& character : characters_) {
        const LayoutCheck bar = party.container(std::string(PARTY_VIEW_STATUS_PB_PREFIX) + character.name);
        for (int segment = 0; segment < character.fillCount; ++segment)
            bar.image(numbered(PARTY_VIEW_STATUS_PB_FILL_PREFIX, segment));
    }
}

// Give every dish a random moment from 0 to 1 at which it is uncovered. A character of k dishes is then served by the
// moment t with the chance t^k, and wins with the integral of k t^(k-1) times (1 - t^j) for every rival of j dishes.
double DataModel::winChance(const CharacterVO& winner) const {
    // Index p holds the factor of t^p. The highest power is the number of dishes less one, so the
    // size fits exactly.
    std::vector<double> coefficients(dishes().size());
    coefficients[winner.fillCount - 1] = winner.fillCount;
    for (const CharacterVO& rival : characters_) {
        // Compares addresses, so winner must be an element of characters_; a copy would be taken
        // for its own rival.
        if (&rival == &winner)
            continue;
        // Multiplies by 1 - t^j in place. Going down from the highest power reads each lower
        // coefficient before it changes. For a winner of 1 dish and a rival of 2, {1, 0, 0}
        // becomes {1, 0, -1}, and the integral is 1 - 1/3 = 2/3.
        for (auto power = std::ssize(coefficients) - 1; power >= rival.fillCount; --power)
            coefficients[power] -= coefficients[power - rival.fillCount];
    }

    double integral = 0;
    for (std::size_t power = 0; power < coefficients.size(); ++power)
        integral += coefficients[power] / static_cast<double>(power + 1);
    return integral;
}

double DataModel::meanPay() const {
    double pay = 0;
    for (const CharacterVO& character : characters_)
        pay += winChance(character) * character.winning;
    return pay;
}

} // namespace korvana::bg::wonderland
