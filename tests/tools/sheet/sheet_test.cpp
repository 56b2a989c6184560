/*
 * Checks the contact sheet by composing small one-colour PNG files and reading single pixels back,
 * then checks that a damaged picture and an impossible layout are refused with a useful message.
 */
#include "tests/support/runtime/test_runtime.h"
#include "tools/sheet/sheet.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace korvana::sheet {
namespace {

using bake::Pixel;

// GoogleTest's own templates would look for this operator in Pixel's namespace and not here, so
// the tests compare pixels inside EXPECT_TRUE.
bool operator==(const Pixel& one, const Pixel& other) {
    return std::tie(one.red, one.green, one.blue, one.alpha) ==
           std::tie(other.red, other.green, other.blue, other.alpha);
}

struct Sheet : testing::Test {
    const test::TempFolder folder;

    // Writes a one-colour PNG to the test's folder and returns its path.
    std::filesystem::path picture(const char* name, Pixel colour, int width, int height) const {
        bake::Image image(width, height);
        std::ranges::fill(image.pixels, colour);
        return folder.write(name, bake::encodePng(image));
    }
};

TEST_F(Sheet, LaysPicturesOutInRowsEachScaledToAColumn) {
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    // The second is twice as large as a column, and is halved.
    const bake::Image sheet =
        composeSheet({picture("a.png", red, 8, 4), picture("b.png", blue, 16, 8), picture("c.png", green, 8, 4)},
                     {.columns = 2, .width = 18, .gap = 2});

    // Each column is (18 - 2) / 2 = 8 pixels wide, so the second starts at x = 10, and the second
    // row starts at y = 4 + 2 = 6.
    ASSERT_EQ(sheet.width, 18);
    ASSERT_EQ(sheet.height, 4 + 2 + 4);
    EXPECT_TRUE(sheet.at(0, 0) == red && sheet.at(7, 3) == red);
    EXPECT_TRUE(sheet.at(10, 0) == blue && sheet.at(17, 3) == blue);
    EXPECT_TRUE(sheet.at(0, 6) == green && sheet.at(7, 9) == green);
    // These points lie between the columns, between the rows and in the empty fourth cell, which
    // must be opaque and dark.
    for (const auto& [x, y] : {std::pair{8, 0}, {9, 3}, {0, 4}, {17, 5}, {10, 6}}) {
        const Pixel& gap = sheet.at(x, y);
        EXPECT_TRUE(gap.alpha == 255 && std::max({gap.red, gap.green, gap.blue}) < 64) << x << "," << y;
    }
}

TEST_F(Sheet, NamesAPictureThatIsNoPng) {
    const std::filesystem::path damaged = folder.write("lobby.png", "no picture");
    EXPECT_THAT(
        [&] {
            // The damaged file comes second, so the message must name the file that failed and not
            // just the first.
            composeSheet({picture("a.png", {}, 2, 2), damaged}, {});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(damaged.string())));
    const std::filesystem::path small = picture("b.png", {}, 2, 2);
    EXPECT_THAT(
        [&] {
            // One gap of 4 uses up the whole width of 4, which leaves nothing for the columns.
            composeSheet({small, small}, {.columns = 2, .width = 4, .gap = 4});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("do not fit")));
}

} // namespace
} // namespace korvana::sheet
