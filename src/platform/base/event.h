#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace korvana {

/// An event's string. The characters must outlive it: a literal, or text that a model keeps.
class EventType {
public:
    constexpr explicit EventType(std::string_view name) : name_(name) {
        for (const char character : name)
            hash_ = (hash_ ^ static_cast<unsigned char>(character)) * 0x100000001b3;
    }

    constexpr std::string_view name() const { return name_; }
    constexpr std::uint64_t hash() const { return hash_; }
    constexpr bool operator==(const EventType& other) const { return hash_ == other.hash_; }

private:
    std::string_view name_;
    std::uint64_t hash_ = 0xcbf29ce484222325; // FNV-1a
};

/// The payload of an event that carries none.
struct NoPayload {};

/// An event's string together with the type of what it carries, so that a wrong payload does not compile.
template <class Payload = NoPayload>
class Event : public EventType {
public:
    using EventType::EventType;
};

/// A payload parameter that takes its type from the event beside it.
template <class Payload>
using PayloadOf = const std::type_identity_t<Payload>&;

} // namespace korvana
