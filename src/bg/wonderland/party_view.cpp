/*
 * Shows the party table: it lays out the dishes, reports picks, fills the characters' bars and
 * plays the ending. init must come first, since it stores the name under each dish and the face
 * image that the ending animates. A pick only raises events here; the count of served dishes comes
 * back from outside through updateFillStateOfCharacters. The ending runs on endless tweens, so a
 * timer closes the screen.
 */
#include "bg/wonderland/party_view.h"

#include "bg/wonderland/rules/data_model.h"
#include "core/view/effects.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace korvana::bg::wonderland {

namespace {

constexpr display::Color PB_FILL_COLOR = 0xFF9018;
constexpr double CHARACTER_ANIMATION_DURATION = 0.5;
constexpr double CHARACTER_PULSE_SCALE = 0.75;
// The time of one leg of a sway; the whole movement has four legs and takes 4 * 0.5 = 2.
constexpr double PROGRESS_BAR_ANIMATION_DURATION = 0.5;
constexpr double PROGRESS_BAR_SHIFT_DELTA = 10;
constexpr double PROGRESS_BAR_FILL_ROTATION_DELTA = 10; // Degrees.
constexpr double HOLD_SCREEN_ON_COMPLETION = 6;

std::string lowerCased(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for a negative char other
    // than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// Moves a number of `node` up by `reach` and back, then down and back, for as long as the node lives.
void sway(const display::DisplayObject& node, double& value, double reach) {
    constexpr double legs = 4;
    display::tween(node, legs * PROGRESS_BAR_ANIMATION_DURATION)
        .repeat(display::Tween::forever)
        .drive(0, legs, [&value, rest = value, reach](double leg) {
            // For legs 0, 1, 2, 3 and 4 the factor of reach is 0, 1, 0, -1 and 0. Each round thus
            // ends at rest, where the next begins, without a jump. The rest value is the one held
            // when sway was called.
            value = rest + reach * (std::abs(std::fmod(leg + 3, legs) - 2) - 1);
        });
}

void swingFromTopEdge(display::DisplayObject& segment) {
    const display::Rect area = segment.localBounds();
    segment.pivotX = area.width / 2;
    segment.pivotY = 0;
    // Moving the pivot from the centre to the top edge would push the segment down by half its
    // height, so y takes that back: 20 for a height of 40.
    segment.y -= area.height / 2;
    sway(segment, segment.rotation, toRadians(PROGRESS_BAR_FILL_ROTATION_DELTA));
}

} // namespace

std::string describe(const PartyVO& party) {
    std::string words = "dishes:";
    for (const std::string& character : party.objectsValues)
        words += ' ' + character;
    return words;
}

void PartyView::init(const PartyVO& party) {
    objectsValues_ = party.objectsValues;
    build(PARTY_VIEW_ROOT);
    for (int index = 0; index < std::ssize(objectsValues_); ++index) {
        TileNodes& dish = armNextTile();
        auto& character = childOf<display::Image>(dish.object, numbered(PARTY_VIEW_VALUE_PREFIX, index));
        character.texture = bonusAssets().texture(lowerCased(objectsValues_[index]));
        dish.face = &character;
    }
}

void PartyView::onPick(int index) {
    events().dispatch(OBJECT_SELECTED);
    revealPicked(index, [this, index] { events().dispatch(OBJECT_SHOWN, index); });
}

// The name is used as it is spelled, unlike in init, where the texture name is lower-cased:
// "Alice" has the texture "alice" but the bar "fillStatusAlice".
display::Container& PartyView::barOf(const std::string& character) const {
    return childOf<display::Container>(*this, std::string(PARTY_VIEW_STATUS_PB_PREFIX) + character);
}

// Paints from the first segment up to the total, not just the newest one, so repeating a call
// changes nothing.
void PartyView::updateFillStateOfCharacters(const GameProgressVO& progress) {
    for (int segment = 0; segment < progress.curFillCount; ++segment)
        childOf<display::Image>(barOf(progress.name), numbered(PARTY_VIEW_STATUS_PB_FILL_PREFIX, segment)).tint =
            PB_FILL_COLOR;
}

void PartyView::updateWinnings(double winnings) {
    textField(UINames::WIN_AMOUNT_VALUE).setText(formatted(winnings));
}

void PartyView::showAfterWinAnimations(const std::string& winner) {
    for (int index = 0; index < tileCount(); ++index) {
        display::DisplayObject& character = *tile(index).face;
        // The test for an unpicked dish comes first, so such a dish is greyed out whoever is under
        // it. The picked ones then split into losers, which get a colour filter, and the winner's,
        // which pulse.
        if (!tile(index).picked)
            greyOut(index, {});
        else if (objectsValues_[index] != winner)
            character.filter = std::make_shared<core::ColorFilter>(0, 0, -1);
        else
            display::tween(character, CHARACTER_ANIMATION_DURATION)
                .scale(character, CHARACTER_PULSE_SCALE)
                .repeat(display::Tween::forever)
                .reverse();
    }

    display::Container& bar = barOf(winner);
    sway(bar, bar.x, PROGRESS_BAR_SHIFT_DELTA);
    for (const auto& part : bar.children()) {
        // The bar may hold other parts as well; the name prefix selects the segments.
        if (part->name.starts_with(PARTY_VIEW_STATUS_PB_FILL_PREFIX))
            swingFromTopEdge(*part);
    }

    runtime::delay(*this, HOLD_SCREEN_ON_COMPLETION, [this] { events().dispatch(PARTY_VIEW_COMPLETED); });
}

} // namespace korvana::bg::wonderland
