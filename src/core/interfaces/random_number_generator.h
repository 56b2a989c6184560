#pragma once

#include <limits>
#include <utility>
#include <vector>

namespace korvana::core {

/// The random source of reel stops and shuffles.
class IRandomNumberGenerator {
public:
    static constexpr int LOWEST = std::numeric_limits<int>::min();
    static constexpr int HIGHEST = std::numeric_limits<int>::max();

    virtual ~IRandomNumberGenerator() = default;

    /// From `min` up to `max`, which itself comes out only with `maxInclusive`. An empty range gives `min`.
    virtual int getRandomInt(int min = LOWEST, int max = HIGHEST, bool maxInclusive = false) = 0;
    /// From `min` up to, not including, `max`.
    virtual double getRandomNumber(double min = LOWEST, double max = HIGHEST) = 0;

    /// A copy of the list, every order being as likely as any other.
    template <class T>
    std::vector<T> randomizeArray(std::vector<T> array) {
        for (int last = static_cast<int>(array.size()) - 1; last > 0; --last)
            std::swap(array[last], array[getRandomInt(0, last, true)]);
        return array;
    }
};

} // namespace korvana::core
