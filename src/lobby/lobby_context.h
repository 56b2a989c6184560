#pragma once

#include "platform/mvc/view/view_context.h"

namespace korvana::lobby {

/// The wiring of one visit to the lobby. What outlasts a visit is kept by the shell's models and services.
class LobbyContext : public mvc::ViewContext {
public:
    using ViewContext::ViewContext;

protected:
    void startup() override;
};

} // namespace korvana::lobby
