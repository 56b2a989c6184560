#pragma once

#include <simdjson.h>

#include <optional>
#include <string>
#include <string_view>

namespace korvana::service {

/// How a handler reads a POST's body: what it asks of the body that the body does not have refuses the request as
/// malformed. The body is read in place, and only while its handler runs.
namespace body {

using Value = simdjson::dom::element;
using Object = simdjson::dom::object;

/// Refuses the request unless it is well formed.
void require(bool wellFormed);

/// Reads `text`, which must be a JSON object, with the calling thread's parser: what it gives is good until the
/// thread reads the next.
Object parse(std::string_view text);

/// The member `name` of `object`, if it has one.
std::optional<Value> find(const Object& object, std::string_view name);
/// The member `name` of `object`, which must be there.
Value at(const Object& object, std::string_view name);

std::string textOf(const Value& value);
Object objectOf(const Value& value);
double numberOf(const Value& value);

inline std::string textAt(const Object& object, std::string_view name) {
    return textOf(at(object, name));
}

} // namespace body
} // namespace korvana::service
