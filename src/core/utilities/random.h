#pragma once

#include "core/interfaces/random_number_generator.h"

namespace korvana::core {

/// Draws from the system's secure random source.
class SystemRNG : public IRandomNumberGenerator {
public:
    SystemRNG();

    int getRandomInt(int min = LOWEST, int max = HIGHEST, bool maxInclusive = false) override;
    double getRandomNumber(double min = LOWEST, double max = HIGHEST) override;
};

/// The shuffle, for code that has no injector at hand.
struct RandomHelper {
    template <class T>
    static std::vector<T> randomizeArray(std::vector<T> array) {
        return SystemRNG().randomizeArray(std::move(array));
    }
};

} // namespace korvana::core
