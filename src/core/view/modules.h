#pragma once

namespace korvana::mvc {
class Injector;
}

namespace korvana::core {

/// The root view of a module. It empties its module's asset store when it is disposed.
class IModule {
public:
    virtual ~IModule() = default;

    /// Called when the view first reaches the stage, to build its own context as a child of `parent`.
    virtual void inject(mvc::Injector& parent) = 0;
};

class ILobbyModule : public IModule {};

/// The root view of a machine.
class IGameModule : public IModule {};

/// The root view of a bonus mini-game.
class IMiniGameModule : public IModule {
public:
    /// The box that the host machine gives it, in design units. Set before the view is put on the stage.
    double explicitWidth = 0;
    double explicitHeight = 0;
};

} // namespace korvana::core
