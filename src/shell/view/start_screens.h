#pragma once

#include "core/view/progress_bars.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"

#include <optional>

namespace korvana::shell {

/// The splash picture, over which the first start shows its download or what went wrong with it.
class InitialSetupView : public display::Container {
public:
    /// What TRY AGAIN does: the start again, or back to play that the view stands over.
    enum class Over { Start, Play };
    explicit InitialSetupView(Over over = Over::Start);
    Over over() const { return over_; }

    void showDownloadProgress();
    /// From 0 to 1.
    void updateDownloadProgress(double progress);
    void onAssetsDownloadCompleted();
    void showDiskSpaceNotAvailableError();
    void showNetworkError();
    /// A step of the start failed on the device; without a message of its own, the screen says that something went
    /// wrong.
    void showStartUpError(std::string_view message = {});

private:
    // Most starts never show either box, so each is built on first need.
    struct ProgressBox : Container {
        ProgressBox();
        core::ProgressBar& bar;
        display::TextField& message;
    };
    struct ErrorBox : Container {
        ErrorBox();
        display::TextField& message;
        display::Button& reloadButton;
    };

    struct TextSize {
        double width;
        double height;
    };
    /// The message is one line tall, and as wide as the screen, unless `textSize` says otherwise.
    void showError(std::string_view text, Point textPosition, Point buttonPosition,
                   std::optional<TextSize> textSize = std::nullopt);

    Over over_;
    ProgressBox* progress_ = nullptr;
    ErrorBox* error_ = nullptr;
};

/// The choice between signing in to the social network and playing as a guest.
class PlayerLoginView : public display::Container {
public:
    PlayerLoginView();
};

} // namespace korvana::shell
