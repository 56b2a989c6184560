#pragma once

namespace korvana::mvc {
class MediatorMap;
}

namespace korvana::games {

/// Gives the reels, the pay lines, the pre-loader and the engine's pop-ups their mediators, and every Symbol its
/// animator. The context maps a class or a factory for BaseSymbolAnimator, and any subclass of the reels view.
void mapEngineViews(mvc::MediatorMap& mediators);

} // namespace korvana::games
