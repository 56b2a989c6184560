#pragma once

#include "platform/display/display_object.h"
#include "platform/display/tween.h"

#include <functional>

namespace korvana::core {

/// The base of the pop-ups that grow out of the stage's centre when they first reach the stage. A subclass places its
/// children in stage coordinates, and is added without the pop-up manager's centring.
class DefaultPopUpComponent : public display::Container {
public:
    using Step = std::function<void(DefaultPopUpComponent&)>;
    using Animation = std::function<display::Tween&(DefaultPopUpComponent&)>;

    explicit DefaultPopUpComponent(bool isOnAddedAnimationRequired = true, Step preOnAddedAnimation = {});

    /// When empty: hides the pop-up, at half its size.
    Step preOnAddedAnimationFunction;
    /// When empty: shows the pop-up and grows it to full size, overshooting a little.
    Animation onAddedAnimationFunction;
    /// Runs when the entry animation has ended.
    Step postOnAddedAnimationFunction;

    /// Plays the entry again.
    void showWithAnimation();

private:
    void prepare();
    void animate();
    display::Tween& growFromStageCenter();

    Activity entry_;
};

} // namespace korvana::core
