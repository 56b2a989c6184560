/*
 * Builds a modal card with text and buttons out of plates painted in code. Sizes are given in
 * points, turned into stage units by a factor chosen for the screen and rounded to whole pixels.
 * The card is filled from top to bottom first; only then is its height known, so the background
 * and shadow are slipped in underneath afterwards. The dialog removes itself on a tap or when its
 * asker ends, and answers only through the callbacks of its choices.
 */
#include "platform/extensions/sandbox/system_dialog.h"

#include "platform/controls/image_loader.h"
#include "platform/display/bitmap.h"
#include "platform/display/button.h"
#include "platform/display/tween.h"

#include <cmath>

namespace korvana::extensions {
namespace {

using namespace display;

// Lengths are in points, of which the smallest screen has 480 by 320.
constexpr double cardWidth = 292;
constexpr double padding = 14;
// 292 - 2 * 14 = 264 points for text and buttons.
constexpr double innerWidth = cardWidth - 2 * padding;
constexpr double buttonHeight = 35;
constexpr double buttonGap = 6;
constexpr double pictureSide = 27;

constexpr auto headingFont = "ArialRoundedMtBD";
constexpr auto bodyFont = "Arial";

/// A rounded rectangle, shaded from top to bottom.
struct Plate {
    double radius;
    Color top;
    Color bottom;
    /// The width of its edge, inside its bounds; a wide one makes a shadow.
    double softness = 0;
};

struct ButtonLook {
    Plate up;
    Plate down;
    Color text;
};

/// In the order of DialogChoice::Look.
constexpr ButtonLook buttonLooks[] = {
    {{10, 0x3f92ff, 0x1b66e6}, {10, 0x1757c4, 0x1b66e6}, 0xffffff},
    {{10, 0xe9effa, 0xdde6f6}, {10, 0xbfcfec, 0xc9d7f0}, 0x1b2a49},
    {{10, 0xf1f2f5, 0xebedf1}, {10, 0xd5d8df, 0xdcdfe5}, 0x555e70},
};

double channel(Color color, int index) {
    // For 0x3f92ff, index 0 shifts by 16 and gives 0x3f, index 1 gives 0x92 and index 2 gives
    // 0xff.
    return color >> (16 - 8 * index) & 0xff;
}

// Works out for each pixel how far it lies inside the rounded outline, and turns that depth into
// cover.
Bitmap paintPlate(const Plate& plate, double width, double height, double pixelsPerPoint) {
    Bitmap bitmap = Bitmap::filled(static_cast<int>(std::lround(width * pixelsPerPoint)),
                                   static_cast<int>(std::lround(height * pixelsPerPoint)), 0, 0);
    const double radius = plate.radius * pixelsPerPoint;
    // At least one pixel wide, which smooths the outline of a plate without softness.
    const double edge = std::max(plate.softness * pixelsPerPoint, 1.0);
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        // How far the row reaches into the corner zone, 0 between the zones. With height 100 and
        // radius 10, row 0 gives 49.5 - 40 = 9.5 and row 20 gives 0.
        const double beyondY = std::max(std::abs(y + 0.5 - bitmap.height / 2.0) - (bitmap.height / 2.0 - radius), 0.0);
        const double share = (y + 0.5) / bitmap.height;
        double row[4] = {0, 0, 0, 255};
        for (int index = 0; index < 3; ++index)
            row[index] = std::lerp(channel(plate.top, index), channel(plate.bottom, index), share);
        for (int x = 0; x < bitmap.width; ++x) {
            const double beyondX =
                std::max(std::abs(x + 0.5 - bitmap.width / 2.0) - (bitmap.width / 2.0 - radius), 0.0);
            // On a straight side only one of the two distances counts, in a corner both do. A
            // pixel whose centre lies exactly on the outline has depth 0.5, and with an edge of 1
            // its cover is one half.
            const double depth = radius + 0.5 - std::sqrt(beyondX * beyondX + beyondY * beyondY);
            const double cover = ease::inOut(std::clamp(depth / edge, 0.0, 1.0));
            // The colour is scaled by the cover along with the alpha, so the pixels are
            // premultiplied. Adding 0.5 rounds, as the cast alone would cut off.
            for (const double value : row)
                *pixel++ = static_cast<std::uint8_t>(value * cover + 0.5);
        }
    }
    return bitmap;
}

class SystemDialog : public Container {
public:
    SystemDialog(const Owner& owner, const Stage& stage, const DialogContent& content)
        : asker_(owner.lifetime()), pixelsPerUnit_(stage.contentScaleFactor()), unit_(unitsPerPoint(stage)) {
        name = "system-dialog";
        Quad& scrim = add<Quad>(stage.stageWidth, stage.stageHeight, 0x05070f, 0.2);
        card_ = &add<Container>();
        // Must come before the pivot is set, because it moves bottom_ down to the final height.
        fill(content);

        // With the pivot in its middle, the card is centred on the stage and grows evenly to all
        // sides.
        card_->pivotX = units(cardWidth / 2);
        card_->pivotY = units(bottom_ / 2);
        card_->moveTo(snap(stage.center().x), snap(stage.center().y));
        card_->setScale(0.9);
        tween(*this, 0.2).scale(*card_, 1).easing(ease::outBack);
        tween(*this, 0.2).to(scrim.alpha, 0.65);
        // Nobody is left to take an answer once the asker has ended, so the dialog goes too.
        runtime::everyFrame(*this, [this](double) {
            if (!asker_.alive())
                dispose();
        });
    }

private:
    /// The card takes most of a small screen, and less of one that has pixels to spare.
    static double unitsPerPoint(const Stage& stage) {
        const double filling = std::min(stage.stageWidth / 480, stage.stageHeight / 320);
        // A 480 by 320 stage gives filling 1: at scale factor 1 the card keeps it, at 2 it shrinks
        // to 0.82. Static, as it runs while the members are still being initialized.
        return filling * stage.contentScaleFactor() > 1.5 ? filling * 0.82 : filling;
    }

    void fill(const DialogContent& content) {
        if (!content.badge.empty())
            addBadge(content.badge);
        addText(content.title, 27, {.font = headingFont, .size = units(19), .color = 0x141c30});
        addText(content.message, 40, {.font = bodyFont, .size = units(13), .color = 0x4a5468});
        for (const DialogChoice& choice : content.choices)
            addButton(choice);
        bottom_ += padding;

        constexpr double reach = 22;
        // Index 0 puts the shadow at the very back and index 1 puts the face just above it, both
        // below the content added earlier. The shadow reaches 22 points beyond the card and sits 6
        // lower.
        addUnder({-reach, -reach + 6, cardWidth + 2 * reach, bottom_ + 2 * reach}, {48, 0, 0, 44}, 0).alpha = 0.7;
        addUnder({0, 0, cardWidth, bottom_}, {18, 0xffffff, 0xf8f9fc}, 1);
    }

    void addBadge(const std::string& text) {
        constexpr double width = 132;
        constexpr double height = 18;
        const Point at{units((cardWidth - width) / 2), units(bottom_)};
        card_->addAt<Image>(at.x, at.y, plate({height / 2, 0xffe08a, 0xffcd4d}, width, height));
        card_->addAt<TextField>(at.x, at.y, units(width), units(height), text,
                                TextStyle{.font = headingFont, .size = units(10.5), .color = 0x5c3d00});
        // Kept in points and converted anew for each element, so that rounding errors do not add
        // up down the card.
        bottom_ += height + 3;
    }

    void addText(const std::string& text, double height, const TextStyle& style) {
        card_->addAt<TextField>(units(padding), units(bottom_), units(innerWidth), units(height), text, style);
        bottom_ += height;
    }

    void addButton(const DialogChoice& choice) {
        // The enumerator is the index, so each look needs its row at the same place in the table.
        const ButtonLook& look = buttonLooks[static_cast<int>(choice.look)];
        bottom_ += buttonGap;
        Button& button = card_->addAt<Button>(units(padding), units(bottom_), plate(look.up, innerWidth, buttonHeight),
                                              plate(look.down, innerWidth, buttonHeight));
        bottom_ += buttonHeight;
        button.name = choice.name;
        button.label().style = {.font = headingFont, .size = units(15), .color = look.text};
        button.label().setText(choice.label);
        // In device pixels: at 0.82 units per point and scale factor 2, 27 points are 22.14 units,
        // snapped to 22, hence 44 pixels.
        if (choice.picture)
            addPicture(button, choice.picture(static_cast<int>(std::lround(units(pictureSide) * pixelsPerUnit_))));
        button.onTap([this, chosen = choice.chosen] {
            // Taken down before the choice runs, since the choice may open the next dialog.
            dispose();
            if (chosen && asker_.alive())
                chosen();
        });
    }

    void addPicture(Button& button, const std::string& address) {
        Container& frame = button.addAt<Container>(units(8), units((buttonHeight - pictureSide) / 2));
        // A radius of half the side makes the mask a circle.
        frame.mask = make<Image>(plate({pictureSide / 2, 0xffffff, 0xffffff}, pictureSide, pictureSide));
        frame.add<controls::ImageLoader>(units(pictureSide), units(pictureSide), address);
    }

    Image& addUnder(const Rect& area, const Plate& look, std::size_t index) {
        const auto image = make<Image>(plate(look, area.width, area.height));
        image->moveTo(units(area.x), units(area.y));
        card_->addChildAt(image, index);
        return *image;
    }

    Texture plate(const Plate& look, double width, double height) const {
        // Painted at the screen's own density, so that one texture pixel falls on one screen
        // pixel.
        return Texture(paintPlate(look, width, height, unit_ * pixelsPerUnit_), pixelsPerUnit_, "dialog-plate");
    }

    /// Whole pixels keep edges and letters crisp.
    double snap(double length) const { return std::round(length * pixelsPerUnit_) / pixelsPerUnit_; }
    double units(double points) const { return snap(points * unit_); }

    Lifetime asker_;
    double pixelsPerUnit_;
    double unit_;
    Container* card_ = nullptr;
    /// How far down the card has been filled, in points.
    double bottom_ = padding;
};

} // namespace

void showSystemDialog(const Owner& owner, Stage& stage, const DialogContent& content) {
    stage.cancelPress();
    // The content is read only while the dialog is being built, so the caller may pass a
    // temporary.
    stage.add<SystemDialog>(owner, stage, content);
}

} // namespace korvana::extensions
