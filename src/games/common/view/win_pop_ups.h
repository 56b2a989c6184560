#pragma once

#include "core/view/default_pop_up_component.h"
#include "core/view/effects.h"
#include "platform/display/image.h"

#include <optional>

namespace korvana::games {

/// An animation over a dark screen, with the win counting up. It asks to be hidden on a tap or after five seconds.
class GreatWinView : public display::Container {
public:
    static constexpr double AUTO_REMOVAL_DELAY_DURATION = 5;

    /// The screen, however far the animation reaches beyond it.
    display::Rect localBounds() const override { return overlay_.bounds(); }

protected:
    struct Look;
    GreatWinView(const Look& look, double amount, std::string_view firstText);

private:
    void addAmount(const Look& look, double amount, std::string_view firstText);
    void close();

    display::Quad& overlay_;
    display::MovieClip& intro_;
    display::MovieClip& loop_;
    std::optional<core::NumberAnimator> countUp_;
    bool closed_ = false;
};

class BigWinView : public GreatWinView {
public:
    explicit BigWinView(double amount);

private:
    static const Look look;
};

class MegaWinView : public GreatWinView {
public:
    explicit MegaWinView(double amount);

private:
    static const Look look;
};

/// Shows the symbol of which a line matched five, and waits for its OK button.
class FiveOfAKindView : public core::DefaultPopUpComponent {
public:
    explicit FiveOfAKindView(display::Texture symbol);
};

} // namespace korvana::games
