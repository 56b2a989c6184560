/*
 * Pairs the free-spin count view with its mediator in the machine's context.
 */
#include "games/marine/marine.h"

#include "games/common/view/free_spin_count.h"

namespace korvana::games::marine {

void Marine::mapOwn(mvc::ViewContext& context) {
    context.mediators().map<FreeSpinCountView, FreeSpinCountMediator>();
}

} // namespace korvana::games::marine
