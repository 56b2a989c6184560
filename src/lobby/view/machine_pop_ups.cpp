/*
 * Builds the lobby's four pop-ups about a machine: the download offer, the waiting notice, the
 * trouble notice and the removal question. Each constructor does the whole work, adding a
 * background, then texts, then buttons, with positions, sizes, colours and wording read from the
 * layout by key. A tap does nothing but send an event from the pop-up itself, with the game id
 * where the listener needs it. Closing is left to whoever listens.
 */
#include "lobby/view/machine_pop_ups.h"

#include "core/constants/fonts.h"
#include "core/utilities/helpers.h"
#include "lobby/events/lobby_events.h"
#include "lobby/view/view_support.h"
#include "platform/display/button.h"

#include <algorithm>
#include <cctype>

namespace korvana::lobby {
namespace {

using core::Fonts;
using core::NumberKey;
using display::Container;

/// A text of a pop-up: its font, and the layout keys of everything else.
struct TextBox {
    // The boxes hold keys and not values, so they can be compile-time constants while the layout
    // is read when a pop-up is built.
    const char* font;
    // These five share one type and the boxes below are filled by position. Two keys in the wrong
    // order would compile and misplace the text, so keep to x, y, width, height, font size.
    NumberKey x, y, width, height, fontSize;
    core::ColorKey color;
    core::TextKey format;
};

constexpr TextBox downloadInfo{Fonts::DOSIS_MEDIUM,
                               Keys::DOWNLOAD_REQ_INFO_TEXT_X,
                               Keys::DOWNLOAD_REQ_INFO_TEXT_Y,
                               Keys::DOWNLOAD_REQ_INFO_TEXT_WIDTH,
                               Keys::DOWNLOAD_REQ_INFO_TEXT_HEIGHT,
                               Keys::DOWNLOAD_REQ_INFO_TEXT_FONT_SIZE,
                               Keys::DOWNLOAD_REQ_INFO_TEXT_COLOR,
                               Keys::DOWNLOAD_REQ_INFO_TEXT_FORMAT};

constexpr TextBox downloadingName{Fonts::DOSIS_MEDIUM,
                                  Keys::GAME_DOWNLOADING_GAME_NAME_TEXT_X,
                                  Keys::GAME_DOWNLOADING_GAME_NAME_TEXT_Y,
                                  Keys::GAME_DOWNLOADING_GAME_NAME_TEXT_WIDTH,
                                  Keys::GAME_DOWNLOADING_GAME_NAME_TEXT_HEIGHT,
                                  Keys::GAME_DOWNLOADING_GAME_NAME_TEXT_FONT_SIZE,
                                  Keys::GAME_DOWNLOADING_GAME_NAME_TEXT_COLOR,
                                  Keys::GAME_DOWNLOADING_GAME_NAME_TEXT_FORMAT};

// The argument is the bare number, such as "25"; a percent sign has to come from the format.
constexpr TextBox downloadingPercent{Fonts::NEURON_REGULAR,
                                     Keys::GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_X,
                                     Keys::GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_Y,
                                     Keys::GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_WIDTH,
                                     Keys::GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_HEIGHT,
                                     Keys::GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_FONT_SIZE,
                                     Keys::GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_COLOR,
                                     Keys::GAME_DOWNLOADING_PERCENT_DOWNLOADED_TEXT_FORMAT};

// The format is the one for a failed unpacking. `GameDownloadErrorView` swaps it for the other
// troubles and keeps the place, font, size and colour.
constexpr TextBox errorName{Fonts::DOSIS_MEDIUM,
                            Keys::GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_X,
                            Keys::GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_Y,
                            Keys::GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_WIDTH,
                            Keys::GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_HEIGHT,
                            Keys::GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_FONT_SIZE,
                            Keys::GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_COLOR,
                            Keys::GAME_DOWNLOAD_ERROR_GAME_NAME_TEXT_FORMAT};

constexpr TextBox removalTitle{
    Fonts::DOSIS_EXTRA_BOLD,           Keys::REMOVE_GAME_NAME_TEXT_X,      Keys::REMOVE_GAME_NAME_TEXT_Y,
    Keys::REMOVE_GAME_NAME_TEXT_WIDTH, Keys::REMOVE_GAME_NAME_TEXT_HEIGHT, Keys::REMOVE_GAME_NAME_TEXT_FONT_SIZE,
    Keys::REMOVE_GAME_NAME_TEXT_COLOR, Keys::REMOVE_GAME_NAME_TEXT_FORMAT};

// Its text names no game, so it is added without an argument.
constexpr TextBox removalInfo{Fonts::DOSIS_MEDIUM,
                              Keys::REMOVE_GAME_INFO_TEXT_X,
                              Keys::REMOVE_GAME_INFO_TEXT_Y,
                              Keys::REMOVE_GAME_INFO_TEXT_WIDTH,
                              Keys::REMOVE_GAME_INFO_TEXT_HEIGHT,
                              Keys::REMOVE_GAME_INFO_TEXT_FONT_SIZE,
                              Keys::REMOVE_GAME_INFO_TEXT_COLOR,
                              Keys::REMOVE_GAME_INFO_TEXT_STR};

/// The backgrounds are made at half their size.
void addBackground(Container& popUp, const char* texture, NumberKey x = Keys::SCREEN_CENTER_X,
                   NumberKey y = Keys::SCREEN_CENTER_Y) {
    // The point is the picture's centre and not its corner. Doubling brings it to full size: one
    // made 300 wide is shown 600 wide. Callers that give no keys get the centre of the screen.
    popUp.addCentered<display::Image>(layout()[x], layout()[y], lobbyTexture(texture)).setScale(2);
}

// Fills the format in two passes: `argument` goes in first, then `second` at index 1 of the text
// that results. Callers with one value or none leave the rest empty; of the pop-ups here, just the
// one about missing room supplies both.
void addText(Container& popUp, const TextBox& box, std::string_view argument = {}, std::string_view second = {}) {
    using core::StringHelper;
    popUp.addAt<display::TextField>(
        layout()[box.x], layout()[box.y], layout()[box.width], layout()[box.height],
        StringHelper::substitute(StringHelper::substitute(layout()[box.format], argument), second, 1),
        display::TextStyle{.font = box.font, .size = layout()[box.fontSize], .color = layout()[box.color]});
}

/// Adds a button whose tap makes the pop-up send `event`.
template <class Payload>
display::Button& addButton(Container& popUp, display::Texture texture, NumberKey x, NumberKey y,
                           const Event<Payload>& event, Payload payload = {}) {
    // The event and the payload are copied into the handler, as it runs long after the
    // constructor's arguments are gone. The pop-up is held by reference, which works because the
    // button is its child. An event sent without a payload of its own carries a default one.
    return popUp.addAt<display::Button>(layout()[x], layout()[y], std::move(texture)).onTap([&popUp, event, payload] {
        popUp.events().dispatch(event, payload);
    });
}

// The close and OK buttons are in the shell's store, so `lobbyTexture()` is the wrong call for
// them.
display::Texture shellTexture(const char* name) {
    return core::KVAssetManager::shellInstance().texture(name);
}

std::string inCapitals(std::string text) {
    // The letter is taken as `unsigned char` because `std::toupper` is undefined for negative
    // values, which a plain `char` above 127 can have. The text came in by value, so the caller's
    // name keeps its spelling: "Farm" gives "FARM" here and stays "Farm" there.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

} // namespace

// The id goes with the confirming button alone, since closing needs no game. This background has
// layout keys of its own, while the other pop-ups use the screen's centre.
GameDownloadView::GameDownloadView(int gameId, const std::string& gameName) {
    addBackground(*this, LobbyAssets::GAME_DOWNLOAD_BKG, Keys::DOWNLOAD_REQ_BKG_X, Keys::DOWNLOAD_REQ_BKG_Y);
    addText(*this, downloadInfo, gameName);
    auto& download = addButton(*this, lobbyTexture(LobbyAssets::GAME_DOWNLOAD_BTN_UP), Keys::DOWNLOAD_REQ_BTN_X,
                               Keys::DOWNLOAD_REQ_BTN_Y, ViewEventType::GAME_DOWNLOAD_CONFIRM_CLICKED, gameId);
    // The layout sets how far the button shrinks or grows while pressed. The other buttons here
    // keep the default.
    download.scaleWhenDown = layout()[Keys::SCALE_WHEN_DOWN_BTN];
    addButton(*this, shellTexture(LobbyAssets::GAME_DOWNLOAD_CLOSE_BTN_UP), Keys::DOWNLOAD_REQ_CLOSE_BTN_X,
              Keys::DOWNLOAD_REQ_CLOSE_BTN_Y, ViewEventType::GAME_DOWNLOAD_CANCEL_CLICKED);
}

GameDownloadingView::GameDownloadingView(const std::string& gameName, int percentDownloaded) {
    addBackground(*this, LobbyAssets::GAME_DOWNLOADING_BKG);
    addText(*this, downloadingName, gameName);
    addText(*this, downloadingPercent, std::to_string(percentDownloaded));
    addButton(*this, shellTexture(LobbyAssets::GAME_DOWNLOADING_BTN_UP), Keys::GAME_DOWNLOADING_BTN_X,
              Keys::GAME_DOWNLOADING_BTN_Y, ViewEventType::GAME_DOWNLOADING_OK_CLICKED);
}

GameDownloadErrorView::GameDownloadErrorView(const std::string& gameName, Trouble trouble, std::string_view room) {
    addBackground(*this, LobbyAssets::GAME_DOWNLOAD_ERROR_BKG);
    // A copy, because `errorName` is a constant. `Trouble::Unpacking` matches neither test below
    // and so keeps the original format.
    TextBox text = errorName;
    if (trouble == Trouble::DamagedOnDevice)
        text.format = Keys::GAME_DAMAGED_GAME_NAME_TEXT_FORMAT;
    if (trouble == Trouble::NoRoom)
        text.format = Keys::GAME_NO_ROOM_GAME_NAME_TEXT_FORMAT;
    // `room` is passed whatever the trouble is; callers leave it empty unless the format has a
    // place for it.
    addText(*this, text, gameName, room);
    addButton(*this, shellTexture(LobbyAssets::GAME_DOWNLOAD_ERROR_BTN_UP), Keys::GAME_DOWNLOAD_ERROR_BTN_X,
              Keys::GAME_DOWNLOAD_ERROR_BTN_Y, ViewEventType::GAME_DOWNLOAD_ERROR_OK_CLICKED);
}

// Unlike in the other pop-ups, both buttons come from the lobby's store. Remove carries the game
// id, Cancel nothing.
RemoveGameView::RemoveGameView(int gameId, const std::string& gameName) {
    addBackground(*this, LobbyAssets::REMOVE_GAME_BKG);
    addText(*this, removalTitle, inCapitals(gameName));
    addText(*this, removalInfo);
    addButton(*this, lobbyTexture(LobbyAssets::REMOVE_GAME_REMOVE_BTN_UP), Keys::REMOVE_GAME_REMOVE_BTN_X,
              Keys::REMOVE_GAME_REMOVE_BTN_Y, ViewEventType::REMOVE_GAME_REMOVE_CLICKED, gameId);
    addButton(*this, lobbyTexture(LobbyAssets::REMOVE_GAME_CANCEL_BTN_UP), Keys::REMOVE_GAME_CANCEL_BTN_X,
              Keys::REMOVE_GAME_CANCEL_BTN_Y, ViewEventType::REMOVE_GAME_CANCEL_CLICKED);
}

} // namespace korvana::lobby
