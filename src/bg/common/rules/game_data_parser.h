#pragma once

#include "platform/json/json_field.h"

namespace korvana::bg {

/// Throws a DataError that reads `"subject" complaint` unless `condition` holds.
void require(bool condition, std::string_view subject, std::string_view complaint);

/// Reads counts and amounts out of a "gameplay" document, which must outlive it. A value that is missing, negative or
/// of the wrong kind is a DataError that names its key.
class GameDataParser {
public:
    /// Amounts are read times `baseMultiplier`; the document itself is never changed.
    explicit GameDataParser(const nlohmann::json& gameplay, double baseMultiplier = 1)
        : GameDataParser(JsonField(gameplay), baseMultiplier) {}

    GameDataParser operator[](std::string_view key) const { return {field_[key], baseMultiplier_}; }
    GameDataParser operator[](int index) const;
    int size() const { return static_cast<int>(field_.items().size()); }

    const std::string& text() const { return field_.text(); }
    /// A number as it is written.
    double number() const;
    /// A number less its fraction.
    int count() const;

    std::vector<double> numbers() const;
    std::vector<int> counts() const;
    /// A list of numbers, each times the base multiplier.
    std::vector<double> amounts() const;

    void require(bool condition, std::string_view complaint) const;

private:
    GameDataParser(JsonField field, double baseMultiplier)
        : field_(std::move(field)), baseMultiplier_(baseMultiplier) {}

    JsonField field_;
    double baseMultiplier_;
};

} // namespace korvana::bg
