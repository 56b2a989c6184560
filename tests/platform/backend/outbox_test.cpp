#include "platform/backend/outbox.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "tests/support/runtime/test_runtime.h"

#include <gtest/gtest.h>

namespace korvana::backend {
namespace {

TEST(Outbox, ASaveThatFindsTheDiskFullIsHeldForWantOfRoomAndWrittenOnceThereIsRoom) {
    if (!test::SmallDisk::canMount())
        GTEST_SKIP() << "This process may not mount a small disk";
    const test::SmallDisk disk(8);
    runtime::Runtime runtime({.dataFolder = disk.path(), .virtualClock = true});
    // A new store: its log, and the log's index, are made by the first save.
    Outbox outbox;
    disk.fill();
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
    const Outbox::Kept kept = outbox.keep(nowhere, {.add = {{"balance", -20}}});
    EXPECT_FALSE(kept.stored);
    EXPECT_TRUE(kept.noRoom) << kept.reason;
    EXPECT_FALSE(outbox.storeHeld());

    disk.makeRoom();
    EXPECT_TRUE(outbox.storeHeld());
    EXPECT_EQ(Outbox::countIn(runtime::resolve(Outbox::file)), 1U);
}

} // namespace
} // namespace korvana::backend
