#pragma once

#include <memory>
#include <string>

namespace korvana::runtime {

/// Writes numbers as the player's locale does (as en-US under the C locale): grouped, with up to two decimals.
/// It needs no Runtime.
class NumberFormatter {
public:
    NumberFormatter();
    /// For a locale such as "de_DE".
    explicit NumberFormatter(const std::string& locale);
    ~NumberFormatter();

    std::string formatNumber(double value) const;

private:
    struct Rules;
    std::unique_ptr<Rules> rules_;
};

} // namespace korvana::runtime
