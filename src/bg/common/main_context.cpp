/*
 * Joins a mini-game's events to the commands and mediators that answer them. The shared objects
 * and commands are mapped before the mediators, since a mediator may look them up or send a
 * request while it registers. From then on control passes by events: the root view's mediator asks
 * for the session, DATA_LOADED brings up the intro screen, the descriptor's screen table follows,
 * and the score screen's button sends the collect request.
 */
#include "bg/common/main_context.h"

#include "bg/common/commands.h"
#include "bg/common/descriptor.h"
#include "bg/common/url_config_model.h"
#include "bg/common/view/frame_screens.h"
#include "core/events/module_events.h"
#include "core/view/preloader_view.h"

namespace korvana::bg {

namespace {

/// Starts the mini-game, changes its screens, and is its only voice on the module bus.
class MainViewMediator : public mvc::Mediator<Main> {
public:
    // The listeners and the screen table are in place before the session request goes out, so an
    // answer sent during that dispatch is still heard. The preloader goes up first for the same
    // reason: its mediator has to be there for the load's progress.
    void onRegister() override {
        listen(DataEventType::DATA_LOADED, &MainViewMediator::showIntroScreen);
        for (const ScreenChange& change : view().game().screens)
            change(events(), view());
        listen(DataEventType::DOWNLOAD_DAMAGED,
               [this] { dispatchToModules(core::ModuleEventType::BONUS_GAME_DOWNLOAD_DAMAGED); });
        listen(GameEventType::BONUS_COLLECTION_COMPLETE,
               [this](double total) { dispatchToModules(core::ModuleEventType::BONUS_GAME_COMPLETED, total); });

        view().showPreLoader();
        dispatch(GameEventType::SESSION_INIT_REQ, view().baseMultiplier());
    }

private:
    void showIntroScreen() {
        // Has to come before the intro screen is added, so that the board and its dimming lie
        // beneath it. Both need the loaded assets and layout, which is why this waits for
        // DATA_LOADED.
        view().init();
        view().showScreen(make<IntroView>(view().game().startButtonSound));
        dispatchToModules(core::ModuleEventType::BONUS_GAME_LOADED);
    }
};

class PreloaderMediator : public mvc::Mediator<core::PreloaderView> {
public:
    void onRegister() override { callView(AssetsEventType::LOAD_STATUS, &core::PreloaderView::updateProgress); }
};

class AudioPlayerMediator : public mvc::Mediator<AudioPlayer> {
public:
    void onRegister() override {
        play({
            music(DataEventType::DATA_LOADED, "music-screen-start"),
            music(GameEventType::SCORE_INITIALIZED, "music-screen-end"),
            silence(GameEventType::BONUS_COLLECTION_COMPLETE),
        });
        play(injector().get<const MiniGameDescriptor>().audio);
    }

private:
    void play(const std::vector<AudioCue>& cues) {
        for (const AudioCue& cue : cues)
            cue(events(), view());
    }
};

class IntroViewMediator : public mvc::Mediator<IntroView> {
public:
    void onRegister() override { relay(ViewEventType::INTRO_VIEW_START_BTN_CLICKED, GameEventType::INTRO_PAGE_DONE); }
};

class ScoreViewMediator : public mvc::Mediator<ScoreView> {
public:
    // The view gets its formatter and settings, and the listener for SCORE_INITIALIZED is set,
    // before INIT_SCORE_REQ asks for the score. Sent any earlier, the answer could arrive with
    // nobody listening.
    void onRegister() override {
        const auto& game = injector().get<const MiniGameDescriptor>();
        view().initNumberFormatter(injector().get<runtime::NumberFormatter>());
        view().endButtonSound = game.endButtonSound;
        view().winTextIsFormat = game.winTextIsFormat;

        callView(GameEventType::SCORE_INITIALIZED, &ScoreView::init);
        // Sends the same event of the descriptor that startup() maps to CollectBonusCommand, so a
        // game that names its own request still gets its total credited.
        relay(ViewEventType::BACK_TO_GAME_BTN_CLICKED, game.collectRequest);
        dispatch(GameEventType::INIT_SCORE_REQ);
    }
};

} // namespace

void MainContext::startup() {
    injector().mapValue<const MiniGameDescriptor>(game_);
    // Made by hand because two of its arguments, the id and the winnings event, come from the
    // descriptor.
    injector().mapValue<GameModel>(injector().instantiate<GameModel>(game_.gameId, game_.winningsUpdated));
    injector().mapSingleton<BoardModel>();
    injector().mapSingleton<BonusGamesLocalURLConfigModel>();

    commands().map<SessionInitCommand>(GameEventType::SESSION_INIT_REQ);
    commands().map<LoadAssetsCommand>(GameEventType::SESSION_INITIALIZED);
    commands().map<InitScoreViewCommand>(GameEventType::INIT_SCORE_REQ);
    commands().map<CollectBonusCommand>(game_.collectRequest);

    mediators().map<AudioPlayer, AudioPlayerMediator>();
    mediators().map<core::PreloaderView, PreloaderMediator>();
    mediators().map<IntroView, IntroViewMediator>();
    mediators().map<ScoreView, ScoreViewMediator>();
    // The game's own mappings have to exist before the root mediator sends its first request.
    game_.mapPlay(*this);

    // Last, because this mediator starts the mini-game the moment it is made.
    mediators().map<Main, MainViewMediator>();
}

} // namespace korvana::bg
