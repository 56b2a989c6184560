#pragma once

#include "core/view/progress_bars.h"

namespace korvana::core {

/// The loading screen of a machine or a mini-game: its picture on black, a bar and a percentage. The textures come
/// from the shell's store, since the module's own is what is being loaded.
class PreloaderView : public display::Container {
public:
    PreloaderView(std::string_view titleTexture, std::string_view barBkgTexture, std::string_view barFillTexture);

    /// From 0 to 1, shown as a whole percentage with its fraction cut.
    void updateProgress(double ratio);

private:
    ProgressBar* bar_;
    display::TextField* label_;
};

} // namespace korvana::core
