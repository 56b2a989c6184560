/*
 * Reads a JSON document through small views, each a pointer to one value plus the path that led to
 * it. Stepping into a member or list item makes a new view with a longer path, and typed reads
 * check the value's kind first. A mismatch throws a DataError that names the whole path.
 */
#include "platform/json/json_field.h"

#include "platform/base/numbers.h"

#include <nlohmann/json.hpp>

namespace korvana {

// The root has an empty key, so its errors read: the data must be an object.
DataError::DataError(std::string_view key, std::string_view reason)
    : std::runtime_error((key.empty() ? "the data " : '"' + std::string(key) + "\" ") + std::string(reason)) {}

JsonField JsonField::operator[](std::string_view name) const {
    if (auto member = find(name))
        return *std::move(member);
    throw DataError(keyOf(name), "is missing");
}

std::optional<JsonField> JsonField::find(std::string_view name) const {
    require(value_->is_object(), "must be an object");
    const auto member = value_->find(name);
    if (member == value_->end())
        return std::nullopt;
    // A member that holds null counts as present; it fails later, when it is read as a number or
    // text.
    return JsonField(*member, keyOf(name));
}

std::vector<JsonField> JsonField::items() const {
    require(value_->is_array(), "must be a list");
    std::vector<JsonField> items;
    // The size before the push is the item's index: the third item of reels gets the key reels[2].
    for (const nlohmann::json& item : *value_)
        items.push_back({item, key_ + '[' + std::to_string(items.size()) + ']'});
    return items;
}

std::vector<std::pair<std::string, JsonField>> JsonField::members() const {
    require(value_->is_object(), "must be an object");
    std::vector<std::pair<std::string, JsonField>> members;
    // nlohmann's default object is sorted, so members come by name, not in file order.
    for (const auto& [name, member] : value_->items())
        members.emplace_back(name, JsonField(member, keyOf(name)));
    return members;
}

double JsonField::number() const {
    require(value_->is_number(), "must be a number");
    return value_->get<double>();
}

int JsonField::integer() const {
    return toInt32(number());
}

const std::string& JsonField::text() const {
    require(value_->is_string(), "must be a text");
    // Points into the document, so it holds no longer than the value there.
    return value_->get_ref<const std::string&>();
}

std::vector<double> JsonField::numbers() const {
    std::vector<double> numbers;
    for (const JsonField& item : items())
        numbers.push_back(item.number());
    return numbers;
}

std::vector<int> JsonField::integers() const {
    std::vector<int> integers;
    for (const JsonField& item : items())
        integers.push_back(item.integer());
    return integers;
}

void JsonField::fail(std::string_view reason) const {
    throw DataError(key_, reason);
}

void JsonField::require(bool holds, std::string_view reason) const {
    if (!holds)
        fail(reason);
}

std::string JsonField::keyOf(std::string_view name) const {
    return key_.empty() ? std::string(name) : key_ + '.' + std::string(name);
}

} // namespace korvana
