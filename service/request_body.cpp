/*
 * Reads members out of a POST's JSON, with each failed lookup or conversion going through
 * require(), which throws the 400 refusal; only find() reports an absent member without throwing.
 */
#include "service/request_body.h"

#include "service/refusal.h"

namespace korvana::service::body {

void require(bool wellFormed) {
    if (!wellFormed)
        throw Refusal::malformed();
}

Object parse(std::string_view text) {
    // Kept for the thread, so that its buffers are made once.
    thread_local simdjson::dom::parser parser;
    Object object;
    // simdjson's get() returns an error code, zero on success, hence the negation. Valid JSON that
    // is no object, such as [1], is refused here too.
    require(!parser.parse(text.data(), text.size()).get(object));
    return object;
}

std::optional<Value> find(const Object& object, std::string_view name) {
    Value value;
    if (object.at_key(name).get(value))
        return std::nullopt;
    return value;
}

Value at(const Object& object, std::string_view name) {
    const auto value = find(object, name);
    require(value.has_value());
    return *value;
}

std::string textOf(const Value& value) {
    std::string_view text;
    require(!value.get_string().get(text));
    return std::string(text);
}

Object objectOf(const Value& value) {
    Object object;
    require(!value.get_object().get(object));
    return object;
}

double numberOf(const Value& value) {
    double number = 0;
    // An integer passes as well: 5 gives 5.0.
    require(value.is_number() && !value.get_double().get(number));
    return number;
}

} // namespace korvana::service::body
