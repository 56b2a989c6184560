#pragma once

#include "games/common/events/game_events.h"
#include "games/common/rules/game_data_check.h"
#include "platform/mvc/command.h"

/// The engine's commands by topic. Each file holds a topic's commands and ends with its rows of the command map.
namespace korvana::games {

void mapLoadCommands(mvc::CommandMap& commands, const GameDataBounds& bounds);
void mapBetCommands(mvc::CommandMap& commands);
void mapSpinCommands(mvc::CommandMap& commands);
void mapHitCommands(mvc::CommandMap& commands, const MachineRules& rules);
void mapHitActionCommands(mvc::CommandMap& commands, const MachineRules& rules);
void mapWinSequenceCommands(mvc::CommandMap& commands, const MachineRules& rules);
void mapFreeSpinCommands(mvc::CommandMap& commands, const MachineRules& rules);
void mapBonusCommands(mvc::CommandMap& commands, const MachineRules& rules);

} // namespace korvana::games
