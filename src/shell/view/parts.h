#pragma once

#include "core/layout/layout.h"
#include "platform/controls/image_loader.h"
#include "platform/display/button.h"
#include "platform/display/image.h"

/// The pieces that the shell's views are built from, all taken from the shell's asset store.
namespace korvana::shell {

const core::Layout& shellLayout();
const core::Layout& headerLayout();

/// A point of the shell's layout table.
Point at(core::NumberKey x, core::NumberKey y);

display::Texture shellTexture(std::string_view name);
void playShellSound(std::string_view name);

display::Image& addImage(display::Container& parent, std::string_view texture, Point position);

/// A picture that fills the screen, centred on the stage.
display::Image& addBackdrop(display::Container& parent, std::string_view texture);

/// Which point of a panel its position places.
enum class Anchor { TopLeft, Center };

/// A pop-up's background, which is drawn at twice its texture's size.
std::shared_ptr<display::Image> makePanel(std::string_view texture, Point position, Anchor anchor);
display::Image& addPanel(display::Container& parent, std::string_view texture, Point position, Anchor anchor);

/// A button that shrinks to the layout's press scale.
display::Button& addButton(display::Container& parent, std::string_view texture, Point position);

/// Makes every tap on `button` send `event` from `view`.
void sendOnTap(display::Button& button, display::DisplayObject& view, const Event<>& event);

/// Adds the social profile's picture, fetched at the size in pixels that `box` takes on the screen.
controls::ImageLoader& addProfilePicture(display::Container& parent, std::string_view addressTemplate,
                                         const display::Rect& box);

/// The wheel that turns anticlockwise while the player waits. Its position is its centre.
class BusyWheel : public display::Image {
public:
    explicit BusyWheel(double secondsPerTurn);

    /// Shows the wheel and turns it. One that is turning already keeps its pace.
    void start();
    void stop();

private:
    double secondsPerTurn_;
    Activity turning_;
    bool isTurning_ = false;
};

} // namespace korvana::shell
