#include "core/layout/common_layout.h"
#include "core/layout/header_layout.h"
#include "core/layout/layout_table.h"
#include "core/layout/lobby_layout.h"
#include "core/layout/shell_layout.h"
#include "platform/base/diagnostics.h"

#include <gmock/gmock.h>

namespace korvana::core {
namespace {

using namespace rules;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr NumberKey A{"A"};
constexpr NumberKey B{"B"};
constexpr NumberKey C{"C"};

TEST(LayoutRules, DeriveTheWidePhones) {
    const struct {
        const char* rule;
        Numbers numbers;
        std::vector<double> expected;
    } cases[] = {
        {"offsetX", offsetX(72, 43.8), {72, 43.8, 87.8, 103.578125, 114.16625}},
        {"offsetY", offsetY(-188, -110), {-188, -110, -110, -128.90625, -142.3125}},
        {"scaled", scaled(19, 6.95), {19, 6.95, 6.95, 8.14453125, 8.9915625}},
        {"scaledRounded", scaledRounded(160, 73), {160, 73, 73, 86, 94}},
        {"widthRatio", widthRatio(701.5, 292.5, 380), {701.5, 292.5, 292.6, 345.8, 380}},
        {"heightRatio", heightRatio(25, 10, 13.33), {25, 10, 10.2641, 12.1303, 13.33}},
        {"heightRatio for the iPhone too", heightRatio(110, 50), {110, 38.5, 38.5, 45.5, 50}},
        {"stageCenterX", stageCenterX(), {512, 240, 284, 333.5, 368}},
    };
    for (const auto& [rule, numbers, expected] : cases)
        EXPECT_THAT(numbers.values, Pointwise(DoubleNear(1e-9), expected)) << rule;

    EXPECT_THAT(heightRatioEach({1}, {0, 66.1})[Design::IPhone6], ElementsAre(0, DoubleNear(60.151, 1e-9)));
}

TEST(LayoutTable, ChangesLeaveTheBaseAloneAndMoveTheKeysThatFollow) {
    const LayoutTable base{{A, fixed(1)}, {B, sameAs(A)}};
    const Layout changed = base.with({{A, fixed(-2.7)}, {C, fixed(3)}}).evaluate(Design::IPad);

    EXPECT_EQ(changed[B], -2.7);
    EXPECT_EQ(changed.whole(B), -2);
    EXPECT_EQ(changed[C], 3);
    EXPECT_EQ(base.evaluate(Design::IPad)[B], 1);
    EXPECT_THROW(base.without({A}).evaluate(Design::IPad), std::logic_error);
    EXPECT_THROW((LayoutTable{{A, fixed(1)}, {A, fixed(2)}}), std::logic_error);
}

TEST(LayoutTable, AKeyThatADesignLacksIsReported) {
    Owner listener;
    std::vector<std::string> missing;
    diagnostics().listen(DiagnosticEventType::MISSING_RESOURCE, listener,
                         [&](const std::string& line) { missing.push_back(line); });
    const LayoutTable table{{A, offsetX(5, absent)}};

    EXPECT_EQ(table.evaluate(Design::IPad)[A], 5);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(table.evaluate(Design::IPhone6)[A], 0);
    EXPECT_THAT(missing, ElementsAre(testing::HasSubstr("layout key")));
}

TEST(SharedLayouts, AnswerEveryKeyOnEveryDesign) {
    constexpr std::size_t stageSizeKeys = 2;
    const std::pair<LayoutTable, std::size_t> tables[] = {{CommonLayout::table(), 59},
                                                          {HeaderLayout::table(), 36},
                                                          {LobbyLayout::table(), 100},
                                                          {ShellLayout::table(), 120}};
    for (const auto& [table, keys] : tables) {
        for (const Design design : allDesigns)
            EXPECT_EQ(table.evaluate(design).values().size(), keys + stageSizeKeys) << nameOf(design);
    }
}

} // namespace
} // namespace korvana::core
