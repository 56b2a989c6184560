/*
 * Drives one progress bar through two stages: unpacking, if it is announced, takes the first part
 * and loading fills the rest.
 */
#include "games/common/view/preloader_view.h"

#include "platform/display/tween.h"

namespace korvana::games {
namespace {

constexpr double UNCOMPRESS_FINAL_PROGRESS_RATIO = 0.4;
constexpr double glideSeconds = 0.4;

} // namespace

void PreloaderView::updateAssetsLoadProgress(double ratio) {
    // With a share of 0.4, a load ratio of 0.5 gives 0.7; without unpacking the ratio passes
    // unchanged.
    setProgress(unpackingShare_ + (1 - unpackingShare_) * ratio);
}

void PreloaderView::updateAssetsUnCompressStatus() {
    unpackingShare_ = UNCOMPRESS_FINAL_PROGRESS_RATIO;
    display::tween(*this, glideSeconds).drive(progress_, unpackingShare_, [this](double ratio) { setProgress(ratio); });
}

void PreloaderView::setProgress(double ratio) {
    progress_ = ratio;
    updateProgress(ratio);
}

} // namespace korvana::games
