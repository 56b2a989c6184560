/*
 * Builds up a colour transform as three rows of four numbers. Each adjustment makes rows of its
 * own and chains them after those already there, so the order of calls matters.
 */
#include "platform/display/color_matrix_filter.h"

namespace korvana::display {
namespace {

ColorMatrixFilter::Rows scaled(float factor, float offset) {
    return {{{factor, 0, 0, offset}, {0, factor, 0, offset}, {0, 0, factor, offset}}};
}

} // namespace

// The offset keeps middle grey fixed: at amount 0.5, 0.5 * 1.5 - 0.25 is 0.5 again.
void ColorMatrixFilter::adjustContrast(double amount) {
    rows_ = chain(rows_, scaled(static_cast<float>(1 + amount), static_cast<float>(-amount / 2)));
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    rows_ = chain(rows_, scaled(1, static_cast<float>(amount)));
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    constexpr std::array luma{0.299F, 0.587F, 0.114F};
    const auto grey = static_cast<float>(-amount);
    // Each row's shares add up to 1, so greys stay as they are. At -1 the scale is 0 and only the
    // luma weights remain.
    Rows saturation = scaled(1 - grey, 0);
    for (auto& row : saturation) {
        for (std::size_t channel = 0; channel < luma.size(); ++channel)
            row[channel] += grey * luma[channel];
    }
    rows_ = chain(rows_, saturation);
}

ColorMatrixFilter::Rows ColorMatrixFilter::chain(const Rows& first, const Rows& second) {
    Rows product{};
    for (std::size_t row = 0; row < 3; ++row) {
        // The second offset is added as it stands, while the first one passes through the second's
        // shares in the loop.
        product[row][3] = second[row][3];
        for (std::size_t column = 0; column < 4; ++column) {
            for (std::size_t step = 0; step < 3; ++step)
                product[row][column] += second[row][step] * first[step][column];
        }
    }
    return product;
}

} // namespace korvana::display
