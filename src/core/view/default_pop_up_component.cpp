/*
 * Runs a pop-up's entry in two phases: a preparation that sets the starting look, then a tween
 * that brings it to its final look. With the constructor's flag set, preparation happens at once
 * and the tween waits for the stage; `showWithAnimation` runs both back to back. Each phase uses
 * its replaceable function if there is one.
 */
#include "core/view/default_pop_up_component.h"

#include "core/layout/screen_model.h"
#include "platform/base/numbers.h"

namespace korvana::core {

DefaultPopUpComponent::DefaultPopUpComponent(bool isOnAddedAnimationRequired, Step preOnAddedAnimation)
    : preOnAddedAnimationFunction(std::move(preOnAddedAnimation)) {
    if (!isOnAddedAnimationRequired)
        return;
    prepare();
    // Animating starts the activity afresh, which ends this listener: only the first arrival counts.
    events().listen(display::DisplayEventType::ADDED_TO_STAGE, entry_, [this] { animate(); });
}

void DefaultPopUpComponent::showWithAnimation() {
    prepare();
    animate();
}

void DefaultPopUpComponent::prepare() {
    if (preOnAddedAnimationFunction) {
        preOnAddedAnimationFunction(*this);
    } else {
        setScale(0.5);
        visible = false;
    }
}

void DefaultPopUpComponent::animate() {
    entry_.cancel();
    display::Tween& entry = onAddedAnimationFunction ? onAddedAnimationFunction(*this) : growFromStageCenter();
    entry.during(entry_).onComplete([this] {
        if (postOnAddedAnimationFunction)
            postOnAddedAnimationFunction(*this);
    });
}

display::Tween& DefaultPopUpComponent::growFromStageCenter() {
    const StageRect stageSize = DesignStageManager::instance().stageSize();
    // With pivot and position equal, the stage's centre stays fixed while scaling. If it is 512, a
    // child at 100 appears at 306 at half scale and at 100 at full scale.
    x = pivotX = toInt32(stageSize.width / 2);
    y = pivotY = toInt32(stageSize.height / 2);
    visible = true;
    return display::tween(*this, 0.5).scale(*this, 1).easing(display::ease::outBack);
}

} // namespace korvana::core
