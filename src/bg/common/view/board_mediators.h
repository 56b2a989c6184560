#pragma once

#include "bg/common/descriptor.h"
#include "platform/mvc/injector.h"
#include "platform/mvc/view/mediator.h"

namespace korvana::bg {

/// The context events by which a board's screen asks for its deal, gets it, and tells a pick.
template <class Request = NoPayload>
struct BoardEvents {
    Event<Request> request;
    Event<BoardVO> initialized;
    Event<int> picked;
};

/// Stands between a board's screen and the commands that deal the board and take its picks.
template <class View, class Request = NoPayload>
class BoardMediator : public mvc::Mediator<View> {
public:
    explicit BoardMediator(const BoardEvents<Request>& boardEvents) : boardEvents_(boardEvents) {}

    void onRegister() override {
        // The screen owns these listeners. This mediator lasts to the end of the turn in which its screen leaves, and
        // would hear the deal of the next one.
        View& screen = this->view();
        this->events().listen(boardEvents_.initialized, screen, &View::initializeData);
        this->events().listen(DataEventType::WINNINGS_UPDATED, screen, &View::updateWinnings);
        this->forward(screen.pickEvent, boardEvents_.picked);

        screen.initNumberFormatter(this->injector().template get<runtime::NumberFormatter>());
        this->dispatch(boardEvents_.request, request());
    }

protected:
    virtual Request request() const { return {}; }

private:
    BoardEvents<Request> boardEvents_;
};

using SinglePickMediator = BoardMediator<SinglePickView>;

/// Adds the picks counter, and the end of the board: `completed` follows `noMorePicks` once all has been shown.
class PickBudgetMediator : public BoardMediator<PickBudgetView> {
public:
    PickBudgetMediator(const BoardEvents<>& boardEvents, Event<> noMorePicks, Event<> completed)
        : BoardMediator(boardEvents), noMorePicks_(noMorePicks), completed_(completed) {}

    void onRegister() override {
        view().pickSound = injector().get<const MiniGameDescriptor>().pickSound;
        callView(DataEventType::PICKS_UPDATED, &PickBudgetView::updatePicksCount);
        listen(noMorePicks_, [this] {
            view().disableFurtherSelection();
            view().showAfterPicksFinishedAnimations();
        });
        relay(view().completedEvent, completed_);
        BoardMediator::onRegister();
    }

private:
    Event<> noMorePicks_;
    Event<> completed_;
};

} // namespace korvana::bg
