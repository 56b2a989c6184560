#include "platform/backend/device_secret.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/test_runtime.h"

#include <gtest/gtest.h>

namespace korvana::backend {
namespace {

TEST(DeviceSecret, KnowsWhichRecordItProvedLastAcrossStarts) {
    const test::TestRuntime runtime;
    EXPECT_EQ(DeviceSecret().provedLast(), std::nullopt);
    {
        DeviceSecret secret;
        for (const char* key : {"kvbbbbbbbbbb", "kvaaaaaaaaaa", "kvcccccccccc"})
            secret.setProves(key, true);
        secret.setProves("kvaaaaaaaaaa", true);
        secret.setProves("kvcccccccccc", false);
    }
    const DeviceSecret secret;
    EXPECT_EQ(secret.provedLast(), "kvaaaaaaaaaa");
    EXPECT_TRUE(secret.proves("kvbbbbbbbbbb"));
    EXPECT_FALSE(secret.proves("kvcccccccccc"));

    // A file from before the order was kept still proves all that it names.
    runtime::writeFile(DeviceSecret::file, R"({"secret": ")" + secret.value() + R"(", "proves": ["kva", "kvb"]})");
    const DeviceSecret older;
    EXPECT_TRUE(older.proves("kva") && older.proves("kvb"));
}

} // namespace
} // namespace korvana::backend
