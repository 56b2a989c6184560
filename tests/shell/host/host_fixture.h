#pragma once

#include "core/services/file_system_service.h"
#include "platform/mvc/context.h"
#include "tests/support/downloads/downloads.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::shell {

/// A shell's context without a screen, and the events that a test has asked to hear, as "TYPE" or "TYPE payload".
struct HostFixture : testing::Test {
    HostFixture() { injector.mapClass<core::FileSystemService>(); }

    template <class... Payloads>
    void hear(const Event<Payloads>&... events) {
        (context.events().listen(events, context, [this, events](const Payloads& payload) { note(events, payload); }),
         ...);
    }

    template <class Payload>
    void note(const EventType& event, const Payload& payload) {
        heard.emplace_back(event.name().substr(event.name().rfind('.') + 1));
        if constexpr (requires { describe(payload); })
            heard.back() += " " + describe(payload);
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    test::WebHost host;
    test::TestRuntime runtime;
    mvc::Context context;
    mvc::Injector& injector = context.injector();
    std::vector<std::string> heard;
};

} // namespace korvana::shell
