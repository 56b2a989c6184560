/*
 * Looks up evaluated layout values by name and reports the absent ones.
 */
#include "core/layout/layout.h"

#include "platform/base/diagnostics.h"
#include "platform/base/numbers.h"

namespace korvana::core {

int Layout::whole(NumberKey key) const {
    return toInt32((*this)[key]);
}

// Null for an unknown name; std::get_if passes the null on. The pointer refers into values_.
const LayoutValue* Layout::find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void Layout::reportMissing(std::string_view name) {
    reportMissingResource("layout key", name);
}

} // namespace korvana::core
