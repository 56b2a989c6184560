#pragma once

namespace korvana::core {

/// The font families that come with the application.
struct Fonts {
    static constexpr auto ARIAL_ROUNDED_EX_BD = "ArialRoundedExBD";
    static constexpr auto ARIAL_ROUNDED_MT_BD = "ArialRoundedMtBD";
    static constexpr auto PT_SANS_NARROW_BOLD = "PTSansNarrowBold";
    static constexpr auto DOSIS_EXTRA_BOLD = "DosisExtraBold";
    static constexpr auto DOSIS_MEDIUM = "DosisMedium";
    static constexpr auto NEURON_EXTRA_BOLD = "NeuronExtraBold";
    static constexpr auto NEURON_REGULAR = "NeuronRegular";
    static constexpr auto HOUSEHOLIDAY_SANS = "HouseHolidaySans";

    /// Stands in for a bitmap font that is not loaded.
    static constexpr auto FALLBACK = "Arial";
};

} // namespace korvana::core
