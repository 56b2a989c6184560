#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace korvana::games {

/// The number that a key of the game data stands for: "3" is 3, while "03", "-3" and "multFactor" are no numbers.
inline std::optional<int> decimalKey(std::string_view key) {
    int number = -1;
    std::from_chars(key.data(), key.data() + key.size(), number);
    if (number < 0 || std::to_string(number) != key)
        return std::nullopt;
    return number;
}

} // namespace korvana::games
