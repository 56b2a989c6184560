#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::bg {

/// Says why a mini-game cannot be played from its "gameplay" or "layout" document.
class RulesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a RulesError that reads "`subject`: `complaint`" unless `condition` holds.
void require(bool condition, std::string_view subject, std::string_view complaint);

/// Reads typed values out of a "gameplay" document, which must outlive it. A value that is missing or of the wrong
/// kind is a RulesError that names its place.
class GameDataParser {
public:
    /// Amounts are read times `baseMultiplier`; the document itself is never changed.
    explicit GameDataParser(const nlohmann::json& gameplay, double baseMultiplier = 1);

    GameDataParser operator[](std::string_view key) const;
    GameDataParser operator[](std::size_t index) const;
    std::size_t size() const;

    /// Where this value stands, for messages: `gameplay.winnings[2]`.
    const std::string& place() const { return place_; }

    std::string text() const;
    /// A number of at least 0, as it is written.
    double number() const;
    /// A number of at least 0, less its fraction.
    int count() const;

    std::vector<double> numbers() const;
    std::vector<int> counts() const;
    /// A list of numbers, each times the base multiplier.
    std::vector<double> amounts() const;

private:
    GameDataParser inner(const nlohmann::json& value, std::string place) const;

    const nlohmann::json* value_;
    double baseMultiplier_;
    std::string place_ = "gameplay";
};

} // namespace korvana::bg
