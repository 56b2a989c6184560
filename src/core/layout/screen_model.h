#pragma once

#include "core/layout/layout.h"
#include "core/layout/resolution.h"
#include "core/utilities/single_instance.h"

namespace korvana::core {

/// Which design resolution the run uses.
class DesignStageManager : public SingleInstance<DesignStageManager> {
public:
    static constexpr auto CLASS_NAME = "DesignStageManager";

    DesignStageManager(Design design, double frameWidth) : design_(design), frameWidth_(frameWidth) {}

    Design design() const { return design_; }
    StageRect stageSize() const { return stageOf(design_); }
    double stageWidth() const { return stageSize().width; }
    double stageHeight() const { return stageSize().height; }
    double contentScaleFactor() const { return frameWidth_ / stageWidth(); }

private:
    Design design_;
    double frameWidth_;
};

/// Which resolution class the run's art comes in.
class ResolutionManager : public SingleInstance<ResolutionManager> {
public:
    static constexpr auto CLASS_NAME = "ResolutionManager";

    explicit ResolutionManager(const ResolutionVO& resolution) : resolution_(resolution) {}

    const ResolutionVO& resolution() const { return resolution_; }
    std::string_view resolutionIdentifier() const { return resolution_.identifier; }
    double scaleFactor() const { return resolution_.scaleFactor; }
    double screenWidth() const { return resolution_.width; }
    double screenHeight() const { return resolution_.height; }

private:
    ResolutionVO resolution_;
};

/// Where the virtual stage lies in the run's design stage.
class VirtualStageManager : public SingleInstance<VirtualStageManager> {
public:
    static constexpr auto CLASS_NAME = "VirtualStageManager";

    explicit VirtualStageManager(Design design) : stage_(virtualStageOf(design)) {}

    double offsetX() const { return stage_.area.x; }
    double offsetY() const { return stage_.area.y; }
    double width() const { return stage_.area.width; }
    double height() const { return stage_.area.height; }
    double contentScaleFactor() const { return stage_.scale; }

private:
    VirtualStage stage_;
};

/// The four shared layout tables, evaluated for the run's design.
class LayoutManager : public SingleInstance<LayoutManager> {
public:
    static constexpr auto CLASS_NAME = "LayoutManager";

    explicit LayoutManager(Design design);

    const Layout& commonLayout() const { return common_; }
    const Layout& headerLayout() const { return header_; }
    const Layout& lobbyLayout() const { return lobby_; }
    const Layout& shellLayout() const { return shell_; }

private:
    Layout common_;
    Layout header_;
    Layout lobby_;
    Layout shell_;
};

/// Fixes all that depends on the device's frame. The four managers above exist for as long as this does.
class ScreenModel {
public:
    /// Throws as `chooseScreen` does.
    explicit ScreenModel(const DeviceFrame& frame);

    const ScreenChoice& choice() const { return choice_; }

private:
    ScreenChoice choice_;
    DesignStageManager designStage_;
    ResolutionManager resolution_;
    LayoutManager layouts_;
    VirtualStageManager virtualStage_;
};

} // namespace korvana::core
