#pragma once

namespace korvana::mvc {
class MediatorMap;
}

namespace korvana::lobby {

/// Gives each of the lobby's views its mediator. The root view's is made at once and starts the lobby's loading.
void mapLobbyMediators(mvc::MediatorMap& mediators);

} // namespace korvana::lobby
