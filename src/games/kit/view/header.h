#pragma once

#include "core/layout/layout.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/mvc/view/mediator.h"

namespace korvana::games::kit {

/// The machine's title above the reels, which gives way to the count of free spins during a series. An asset set
/// without the two titles shows nothing here but a counter box during a series.
class MachineHeaderView : public display::Container {
public:
    explicit MachineHeaderView(const core::Layout& layout);

    void showFreeSpinsTitle() { show(true); }
    void showMachineTitle() { show(false); }
    void updatePendingSpinsCount(int pendingSpins);

protected:
    /// What shows only during a series: the count itself, or the box that holds it.
    display::DisplayObject& counter() const { return *counter_; }

private:
    void addTitle(const core::Layout& layout);
    void addCounterBox(const core::Layout& layout);
    void show(bool freeSpins);

    /// Null in counter-box mode.
    display::Image* title_ = nullptr;
    display::TextField* count_ = nullptr;
    display::DisplayObject* counter_ = nullptr;
};

/// Keeps the header in step with a series of free spins.
class MachineHeaderMediator : public mvc::Mediator<MachineHeaderView> {
public:
    void onRegister() override;
};

} // namespace korvana::games::kit
