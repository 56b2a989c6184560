#include "platform/runtime/number_formatter.h"

#include <unicode/numberformatter.h>

#include <stdexcept>

namespace korvana::runtime {
namespace {

/// The C locale, which ICU calls en_US_POSIX or "c", does not group.
std::string defaultLocale() {
    const std::string name = icu::Locale::getDefault().getName();
    return name == "en_US_POSIX" || name == "c" ? "en_US" : name;
}

} // namespace

struct NumberFormatter::Rules {
    icu::number::LocalizedNumberFormatter formatter;
};

NumberFormatter::NumberFormatter() : NumberFormatter(defaultLocale()) {}

NumberFormatter::NumberFormatter(const std::string& locale) {
    // The game's fonts hold Latin digits only.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale latin(locale.c_str());
    latin.setKeywordValue("numbers", "latn", status);
    rules_ = std::make_unique<Rules>(icu::number::NumberFormatter::withLocale(latin)
                                         .precision(icu::number::Precision::maxFraction(2))
                                         .roundingMode(UNUM_ROUND_HALFUP)
                                         .sign(UNUM_SIGN_NEGATIVE));
}

NumberFormatter::~NumberFormatter() = default;

std::string NumberFormatter::formatNumber(double value) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = rules_->formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("A number could not be formatted: ") + u_errorName(status));
    // Nor do they all hold the narrow and the no-break space with which some locales group.
    text.findAndReplace(u"\u202f", u" ").findAndReplace(u"\u00a0", u" ");
    std::string utf8;
    return text.toUTF8String(utf8);
}

} // namespace korvana::runtime
