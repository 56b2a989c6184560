#include "tests/support/runtime/test_runtime.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <vector>

namespace korvana::runtime {
namespace {

TEST(Memory, BlocksOfTheSizeThatTheGlTakesForAFrameAreGivenBackWholeOnceFreed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers bring allocators of their own.";
#else
    const test::TestRuntime runtime;
    const auto mappedBytes = [] { return mallinfo2().hblkhd; };
    // The first may still fit in room that the heap has; the heap would grow for the others, and keep every page that
    // they wrote after they are freed.
    constexpr std::size_t size = 64 * 1024;
    constexpr std::size_t count = 64;
    const std::size_t before = mappedBytes();
    std::vector<void*> blocks;
    for (std::size_t block = 0; block < count; ++block)
        blocks.push_back(std::malloc(size));
    EXPECT_GE(mappedBytes(), before + count / 2 * size);
    for (void* const block : blocks)
        std::free(block);
    EXPECT_EQ(mappedBytes(), before);
#endif
}

} // namespace
} // namespace korvana::runtime
