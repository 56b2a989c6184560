#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace korvana::core {

struct ArrayHelper {
    /// Multiplies every number of a list in place, those of inner lists too.
    template <class List>
    static List& multiplyWith(List& array, double factor) {
        for (auto& item : array) {
            if constexpr (std::is_arithmetic_v<std::remove_reference_t<decltype(item)>>)
                item *= factor;
            else
                multiplyWith(item, factor);
        }
        return array;
    }
};

struct NumberHelper {
    /// Halves go up, towards positive infinity.
    static double roundTo(double value, int decimals);
};

struct StringHelper {
    /// The number that follows as many characters as `prefix` has, its fraction cut; 0 when there is none.
    static int extractId(std::string_view target, std::string_view prefix);

    /// Puts `value` in place of every "{index}".
    static std::string substitute(std::string_view format, std::string_view value, int index = 0);
};

} // namespace korvana::core
