/*
 * Turns the device's frame into a design and an art class, then evaluates the four shared tables
 * for that design.
 */
#include "core/layout/screen_model.h"

#include "core/layout/common_layout.h"
#include "core/layout/header_layout.h"
#include "core/layout/layout_table.h"
#include "core/layout/lobby_layout.h"
#include "core/layout/shell_layout.h"

namespace korvana::core {

LayoutManager::LayoutManager(Design design)
    : common_(CommonLayout::table().evaluate(design)),
      header_(HeaderLayout::table().evaluate(design)),
      lobby_(LobbyLayout::table().evaluate(design)),
      shell_(ShellLayout::table().evaluate(design)) {}

// `choice_` is declared first because the later members are built from it; if `chooseScreen`
// throws, none of them is constructed.
ScreenModel::ScreenModel(const DeviceFrame& frame)
    : choice_(chooseScreen(frame)),
      designStage_(choice_.design, frame.width),
      resolution_(choice_.resolution),
      layouts_(choice_.design),
      virtualStage_(choice_.design) {}

} // namespace korvana::core
