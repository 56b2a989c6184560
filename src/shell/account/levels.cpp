/*
 * Turns experience into a level, and into the progress shown within that level, from a table of
 * the experience at which each level begins.
 */
#include "shell/account/levels.h"

#include "platform/base/numbers.h"

#include <algorithm>

namespace korvana::shell {

int levelFor(double experience, std::span<const double> xpNeeded) {
    // The table has to rise. With 0, 100, 300 an experience of 100 stops at the 300, index 2,
    // which gives level 1; 500 finds no larger entry and gives 2, the last level.
    const auto beyond = std::ranges::find_if(xpNeeded, [&](double needed) { return needed > experience; });
    return static_cast<int>(beyond - xpNeeded.begin()) - 1;
}

ProgressVO progressFor(double experience, int level, std::span<const double> xpNeeded) {
    const auto entry = [&](int index) {
        return index < 0 || xpNeeded.empty() ? 0 : xpNeeded[std::min<std::size_t>(index, xpNeeded.size() - 1)];
    };
    const double current = entry(level);
    const double next = entry(level + 1);
    const double shown = std::min(experience, next);
    // With 0, 100, 300, level 1 and experience 150, this is (150 - 100) / (300 - 100) * 100 = 25.
    // On the last level both entries are 300, so the division by zero is avoided and 100 is shown.
    return {next > current ? (shown - current) / (next - current) * 100 : 100, toInt32(shown), toInt32(next)};
}

} // namespace korvana::shell
