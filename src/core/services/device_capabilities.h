#pragma once

#include "platform/runtime/runtime.h"

namespace korvana::core {

/// The platform test. Every platform that is not iOS takes the Android branch.
struct DeviceCapabilities {
    static bool isAndroid() { return runtime::manufacturer().find("Android") != std::string::npos; }
    static bool isiOS() { return runtime::manufacturer().find("iOS") != std::string::npos; }
};

} // namespace korvana::core
