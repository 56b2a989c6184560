#include "platform/backend/device_secret.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/test_runtime.h"

#include <gtest/gtest.h>

namespace korvana::backend {
namespace {

TEST(DeviceSecret, KnowsWhichRecordItProvedLastAcrossStarts) {
    const test::TestRuntime runtime;
    EXPECT_EQ(DeviceSecret().provedLast(), std::nullopt);
    EXPECT_FALSE(DeviceSecret().isKept());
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

    // A file from before the order was kept still proves all that it names, but cannot tell which came last.
    const std::string kept = secret.value();
    runtime::writeFile(DeviceSecret::file, R"({"secret": ")" + kept + R"(", "proves": ["kva", "kvb"]})");
    DeviceSecret older;
    EXPECT_TRUE(older.proves("kva") && older.proves("kvb"));
    EXPECT_EQ(older.provedLast(), std::nullopt);
    older.setProves("kva", true);
    EXPECT_EQ(DeviceSecret().provedLast(), "kva");
}

TEST(DeviceSecret, KeepsTheSecretWhenTheListBesideItIsDamaged) {
    const test::TestRuntime runtime;
    DeviceSecret().setProves("kvaaaaaaaaaa", true);
    const std::string kept = DeviceSecret().value();
    for (const char* proves : {R"("kvaaaaaaaaaa")", R"(["kvaaaaaaaaaa", 5])", "null", R"({"kv": 1})"}) {
        SCOPED_TRACE(proves);
        runtime::writeFile(DeviceSecret::file, R"({"secret": ")" + kept + R"(", "proves": )" + proves + "}");
        const DeviceSecret secret;
        EXPECT_EQ(secret.value(), kept);
        EXPECT_TRUE(secret.isKept());
        EXPECT_EQ(secret.provedLast(), std::nullopt);
        EXPECT_FALSE(runtime::exists(std::string(DeviceSecret::file) + ".damaged"));
    }
}

} // namespace
} // namespace korvana::backend
