/*
 * Stateless helpers that round numbers, read ids out of names and fill placeholders in texts.
 */
#include "core/utilities/helpers.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvana::core {

double NumberHelper::roundTo(double value, int decimals) {
    const double power = toInt32(std::pow(10.0, decimals));
    // Halves go up, also below zero: 1.25 to one decimal gives 1.3, and -2.5 to none gives -2.
    return std::floor(value * power + 0.5) / power;
}

int StringHelper::extractId(std::string_view target, std::string_view prefix) {
    // The prefix is cut off by length and not compared. With "game", "game12" gives 12, while
    // "game12a" and "game" give 0.
    target.remove_prefix(std::min(prefix.size(), target.size()));
    const char* end = target.data() + target.size();
    double number = 0;
    return std::from_chars(target.data(), end, number).ptr == end ? toInt32(number) : 0;
}

std::string StringHelper::substitute(std::string_view format, std::string_view value, int index) {
    const std::string placeholder = "{" + std::to_string(index) + "}";
    std::string text(format);
    // The search resumes behind the inserted value, so a value that contains the placeholder
    // itself cannot make the loop endless.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace korvana::core
