#pragma once

#include "core/view/modules.h"
#include "games/common/view/reels_view.h"
#include "games/kit/descriptor/machine_descriptor.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/mvc/view/view_context.h"
#include "platform/runtime/number_formatter.h"

namespace korvana::games::kit {

/// The root view of a machine: its screen, its pop-ups and the place of its mini-game, for one visit. A machine is a
/// subclass that names its descriptor, and overrides the hooks at the end for what it shows differently.
class MachineView : public display::Container, public core::IGameModule {
public:
    const MachineDescriptor& machine() const { return machine_; }
    const core::Layout& layout() const { return layout_; }

    void inject(mvc::Injector& parent) override;
    void shutdownContext();

    void addPreloader();
    void removePreloader() { close(preloaderView_); }

    void createGame();
    /// Disposes every child and empties the machine's asset store. The context and its models stay.
    void removeGame();
    void loadBonusGame(double multiplier);
    void unLoadBonusGame() { close(bonusGame_); }

    void togglePayTable();
    void showPayTable();
    void hidePayTable() { close(payTableView_); }
    void showLowBalancePopUp();
    void showZeroBalancePopUp();
    /// Makes the pictures of the pop-ups that the spin's win sequence is to show ready while its reels spin, and lets
    /// those of the spin before go back to their files.
    void prepareCelebrations(const WinForecastVO& forecast);
    /// After the store has been filled again: makes the pictures that the last forecast named ready anew, and then
    /// calls `done`. Whether there are any.
    bool prepareCelebrationsAgain(std::function<void()> done);
    void showBigWinPopUp(double winnings);
    void showMegaWinPopUp(double winnings);
    void hideBigMegaWinPopUps() { close(greatWinView_); }
    void showFiveOfAKindPopUp(int symbolId);
    void hideFiveOfAKindPopUp() { close(fiveOfAKindView_); }
    void showScatterStartReqPopUp(int spinsWon);
    void hideScatterStartReqPopUp() { close(scatterStartReqView_); }
    void showScatterCompletedPopUp(const core::ScatterVO& series);
    void showMaxBetWarning(double totalBet);
    void hideMaxBetWarning() { close(maxBetWarningView_); }

protected:
    /// A child that may be open.
    using Open = Weak<display::DisplayObject>;

    explicit MachineView(const MachineDescriptor& machine);

    const runtime::NumberFormatter& formatter() const;

    /// For a pop-up over the dimmed machine. It goes under this view even while the shell is the pop-up root, where it
    /// would get no mediator.
    controls::PopUpOptions modal();
    /// Disposes the child, with its overlay; does nothing when it is not open.
    static void close(Open& child);

    virtual void addReels(const ReelsViewConfig& config);
    virtual void addHeader();
    /// Maps the machine's own commands, models and mediators.
    virtual void mapOwn(mvc::ViewContext& /*context*/) {}
    /// The last mapping, which starts the machine.
    virtual void mapRootMediator(mvc::MediatorMap& mediators);

private:
    class MachineContext;

    void onDispose() override;
    void addBackgrounds();
    ReelsViewConfig reelsConfig() const;
    controls::PopUpOptions celebration();

    const MachineDescriptor& machine_;
    core::Layout layout_;
    /// The pictures that the last forecast made ready, by prefix.
    std::vector<std::string> prepared_;
    std::unique_ptr<mvc::ViewContext> context_;
    bool wasBuilt_ = false;

    Open preloaderView_;
    Open bonusGame_;
    Open payTableView_;
    Open greatWinView_;
    Open fiveOfAKindView_;
    Open scatterStartReqView_;
    Open maxBetWarningView_;
};

} // namespace korvana::games::kit
