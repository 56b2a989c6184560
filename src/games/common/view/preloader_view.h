#pragma once

#include "core/view/preloader_view.h"

namespace korvana::games {

/// A machine's loading screen, whose bar can give its first part to the unpacking of an archive.
class PreloaderView : public core::PreloaderView {
public:
    using core::PreloaderView::PreloaderView;

    void updateAssetsLoadProgress(double ratio);
    void updateAssetsUnCompressStatus();

private:
    void setProgress(double ratio);

    double progress_ = 0;
    double unpackingShare_ = 0;
};

} // namespace korvana::games
