#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvana {

/// What is wrong with a data file, as `"spinConfig.spinTime" is missing`.
class DataError : public std::runtime_error {
public:
    DataError(std::string_view key, std::string_view reason);
};

/// A value inside a JSON document that knows its own key. Asking it for what it is not throws a DataError that names
/// that key. The document must outlive it.
class JsonField {
public:
    /// The whole document.
    explicit JsonField(const nlohmann::json& document) : value_(&document) {}

    /// A member that must be there.
    JsonField operator[](std::string_view name) const;
    /// A member that may be absent.
    std::optional<JsonField> find(std::string_view name) const;

    std::vector<JsonField> items() const;
    std::vector<std::pair<std::string, JsonField>> members() const;

    double number() const;
    /// A number without its fraction.
    int integer() const;
    const std::string& text() const;
    std::vector<double> numbers() const;
    std::vector<int> integers() const;

    /// Throws for a reason of the caller's own, such as "must be above 0".
    [[noreturn]] void fail(std::string_view reason) const;

private:
    JsonField(const nlohmann::json& value, std::string key) : value_(&value), key_(std::move(key)) {}

    void require(bool holds, std::string_view reason) const;
    std::string keyOf(std::string_view name) const;

    const nlohmann::json* value_;
    std::string key_;
};

} // namespace korvana
