#pragma once

#include "platform/mvc/view/mediator.h"
#include "shell/shell.h"

namespace korvana::shell {

/// The controller of the shell's screen flow, and the shell's end of the module bus.
class ShellMediator : public mvc::Mediator<Shell> {
public:
    void onRegister() override;

private:
    void followStartUp();
    void followScreens();
    void followPopUps();
    void followFailures();
    void followDownloads();
    void followModules();

    /// Answers a context event with an operation of the shell.
    template <class Payload, class Operation>
    void on(const Event<Payload>& event, Operation operation);
    /// The same, after sending an event to the modules.
    template <class Payload, class Operation>
    void on(const Event<Payload>& event, const Event<>& toModules, Operation operation);
};

} // namespace korvana::shell
