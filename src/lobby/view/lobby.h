#pragma once

#include "core/view/modules.h"
#include "platform/display/display_object.h"

#include <memory>
#include <string>

namespace korvana::mvc {
class ViewContext;
}

namespace korvana::lobby {

/// The lobby's root view. It draws nothing until its assets are loaded and `createLobby()` has built the screen.
class Lobby : public display::Container, public core::ILobbyModule {
public:
    Lobby();
    ~Lobby() override;

    void inject(mvc::Injector& parent) override;

    void createLobby();
    /// The free-coins strip and a dark band for it to stand on. `createLobby()` adds neither.
    void createHourlyBonusView();
    void createFooter();

    void showGameDownloadReqView(int gameId, const std::string& gameName);
    void hideGameDownloadReqView();
    void showGameAlreadyDownloadingView(const std::string& gameName, int percentDownloaded);
    void hideGameAlreadyDownloadingView();
    /// Errors pile up, as queued downloads can fail one after another; each hide closes the topmost.
    void showGameDownloadErrorView(const std::string& gameName);
    /// The same pop-up, for a machine whose files on the device were found damaged and have been removed.
    void showGameDamagedView(const std::string& gameName);
    /// The same pop-up, for a machine that the device has no room for; `megabytes` is the room that it needs.
    void showGameNoRoomView(const std::string& gameName, const std::string& megabytes);
    void hideGameDownloadErrorView();
    void showRemoveGameView(int gameId, const std::string& gameName);
    void hideRemoveGameView();
    void showMegaBonus();
    void hideMegaBonus();

protected:
    void onDispose() override;

private:
    template <class View, class... Args>
    void showOverDimmedLobby(Args&&... args);
    template <class View>
    void hideTopmost();

    std::unique_ptr<mvc::ViewContext> context_;
};

} // namespace korvana::lobby
