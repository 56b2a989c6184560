/*
 * Checks how layout numbers are derived for the five designs and that the shared tables keep their
 * values. Numbers are listed in the order iPad, iPhone, iPhone5, iPhone6, iPhone6Plus. A table
 * maps keys to rules, and evaluate turns it into the plain numbers of one design. The first tests
 * use small tables and single rules; the last two hold the real tables to their key counts and to
 * chosen values, so a deliberate change to a table has to be made here too.
 */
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

    // The list form applies the same ratio to each entry: 66.1 x 0.91 = 60.151, and 0 stays 0.
    EXPECT_THAT(heightRatioEach({1}, {0, 66.1})[Design::IPhone6], ElementsAre(0, DoubleNear(60.151, 1e-9)));
}

TEST(LayoutTable, ChangesLeaveTheBaseAloneAndMoveTheKeysThatFollow) {
    const LayoutTable base{{A, fixed(1)}, {B, sameAs(A)}};
    // The change replaces A and adds C. B is not mentioned, but it follows A because sameAs is
    // resolved on evaluation, not when the table is built.
    const Layout changed = base.with({{A, fixed(-2.7)}, {C, fixed(3)}}).evaluate(Design::IPad);

    EXPECT_EQ(changed[B], -2.7);
    // Whole numbers are cut towards zero; rounding down would give -3.
    EXPECT_EQ(changed.whole(B), -2);
    EXPECT_EQ(changed[C], 3);
    EXPECT_EQ(base.evaluate(Design::IPad)[B], 1);
    // B still refers to the A that was taken out, and this comes to light on evaluation.
    EXPECT_THROW(base.without({A}).evaluate(Design::IPad), std::logic_error);
    // A key given twice is refused at construction, so a later entry cannot silently replace an
    // earlier one. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((LayoutTable{{A, fixed(1)}, {A, fixed(2)}}), std::logic_error);
}

TEST(LayoutTable, AKeyThatADesignLacksIsReported) {
    Owner listener;
    std::vector<std::string> missing;
    diagnostics().listen(DiagnosticEventType::MISSING_RESOURCE, listener,
                         [&](const std::string& line) { missing.push_back(line); });
    // Only the iPad has a number here. The iPhone6's would be derived from the iPhone's, which is
    // absent.
    const LayoutTable table{{A, offsetX(5, absent)}};

    EXPECT_EQ(table.evaluate(Design::IPad)[A], 5);
    // Has to stand before the iPhone6 is evaluated, as that adds the one report expected at the
    // end.
    EXPECT_TRUE(missing.empty());
    // A lacking number reads as 0 and is reported, rather than thrown.
    EXPECT_EQ(table.evaluate(Design::IPhone6)[A], 0);
    EXPECT_THAT(missing, ElementsAre(testing::HasSubstr("layout key")));
}

TEST(SharedLayouts, AnswerEveryKeyOnEveryDesign) {
    // An evaluated layout also holds the stage's width and height, so the common table's 59 keys
    // give 61 values. Adding or removing a key means changing its table's count below.
    constexpr std::size_t stageSizeKeys = 2;
    const std::pair<LayoutTable, std::size_t> tables[] = {{CommonLayout::table(), 59},
                                                          {HeaderLayout::table(), 36},
                                                          {LobbyLayout::table(), 102},
                                                          {ShellLayout::table(), 140}};
    for (const auto& [table, keys] : tables) {
        for (const Design design : allDesigns)
            EXPECT_EQ(table.evaluate(design).values().size(), keys + stageSizeKeys) << nameOf(design);
    }
}

TEST(SharedLayouts, GiveTheirPublishedValues) {
    // The cases below hold references to these tables, which therefore have to be named variables
    // that outlive the list.
    const LayoutTable common = CommonLayout::table(), header = HeaderLayout::table(), lobby = LobbyLayout::table(),
                      shell = ShellLayout::table();
    using D = Design;
    const struct {
        const LayoutTable& table;
        NumberKey key;
        Design design;
        double value;
    } cases[] = {
        // Common: the screen keys follow the whole stage, the pop-ups the virtual one.
        {common, CommonLayout::SCREEN_CENTER_X, D::IPad, 512},
        {common, CommonLayout::BIG_MEGA_WIN_Y, D::IPad, 384},
        {common, CommonLayout::SCREEN_CENTER_X, D::IPhone5, 284},
        {common, CommonLayout::FIVE_OF_A_KIND_SYMBOL_X, D::IPhone5, 284.258},
        {common, CommonLayout::LOW_BALANCE_CLOSE_BTN_X, D::IPhone5, 466.802},
        {common, CommonLayout::SCREEN_WIDTH, D::IPhone6Plus, 736},
        {common, CommonLayout::BIG_MEGA_WIN_BKG_WIDTH, D::IPhone6Plus, 736},
        {common, CommonLayout::PRELOADER_TEXT_X, D::IPhone6Plus, 57.5},
        {common, CommonLayout::PRELOADER_TEXT_WIDTH, D::IPhone6Plus, 621},
        {common, CommonLayout::PRELOADER_PROGRESS_WIDTH, D::IPhone6Plus, 170.048 * 1.29375},
        {common, CommonLayout::BIG_WIN_WINNINGS_FONT_SIZE, D::IPhone6, 69.05 * 1.171875},
        {common, CommonLayout::BIG_WIN_WINNINGS_STROKE_SIZE, D::IPhone6, 2.473 * 1.171875},
        {common, CommonLayout::MEGA_WIN_WINNINGS_Y_POS, D::IPhone, 218.486},
        {common, CommonLayout::BIG_WIN_WINNINGS_DROPSHADOW_BLUR, D::IPhone6Plus, 0},
        {common, CommonLayout::MEGA_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS, D::IPhone6, 1.571},
        {common, CommonLayout::FIVE_OF_A_KIND_SCALE, D::IPhone6Plus, 1.2},
        // Header: the two small phones shrink the iPhone6Plus's by the stages' heights.
        {header, HeaderLayout::BALANCE_VIEW_X, D::IPhone5, 198.40359},
        {header, HeaderLayout::BALANCE_VIEW_TEXT_FONT_SIZE, D::IPhone5, 10.2641},
        {header, HeaderLayout::FB_PROFILE_PIC_WITH_LOBBY_BTN_X, D::IPhone6, 75.83303},
        {header, HeaderLayout::BALANCE_VIEW_Y, D::IPhone, 6.97},
        {header, HeaderLayout::LEVEL_FONT_SIZE, D::IPhone5, 40},
        {header, HeaderLayout::FB_PROFILE_PIC_FRAME_Y, D::IPhone6, 0},
        // Lobby: the pop-ups through the virtual stage, the screen by the heights, the iPhone's too.
        {lobby, LobbyLayout::DOWNLOAD_REQ_BKG_X, D::IPhone, 240},
        {lobby, LobbyLayout::DOWNLOAD_REQ_BKG_X, D::IPhone5, 284},
        {lobby, LobbyLayout::DOWNLOAD_REQ_INFO_TEXT_X, D::IPhone5, 44},
        {lobby, LobbyLayout::DOWNLOAD_REQ_INFO_TEXT_WIDTH, D::IPhone5, 480},
        {lobby, LobbyLayout::DOWNLOAD_REQ_BKG_X, D::IPhone6, 333.5},
        {lobby, LobbyLayout::DOWNLOAD_REQ_BKG_Y, D::IPhone6, 187.5},
        {lobby, LobbyLayout::DOWNLOAD_REQ_BKG_Y, D::IPhone6Plus, 207},
        {lobby, LobbyLayout::DOWNLOAD_REQ_INFO_TEXT_WIDTH, D::IPhone6Plus, 621},
        {lobby, LobbyLayout::SCROLL_CONTAINER_Y, D::IPhone, 38.5},
        {lobby, LobbyLayout::SCROLL_CONTAINER_Y, D::IPhone5, 38.5},
        {lobby, LobbyLayout::SCROLL_CONTAINER_Y, D::IPhone6, 45.5},
        {lobby, LobbyLayout::SCROLL_CONTAINER_Y, D::IPhone6Plus, 50},
        {lobby, LobbyLayout::GAME_DOWNLOAD_PROGRESS_RADIUS, D::IPhone, 56.667 * 0.77},
        {lobby, LobbyLayout::SCALE_WHEN_DOWN_BTN, D::IPhone, 0.95},
        {lobby, LobbyLayout::LOBBY_MASK_X, D::IPhone6, 667},
        // Shell: all through the virtual stage; the centred backgrounds stay on the stage's centre.
        {shell, ShellLayout::IAP_CLOSE_X, D::IPhone5, 488.96},
        {shell, ShellLayout::IAP_CLOSE_Y, D::IPhone5, 10.048},
        {shell, ShellLayout::SETTINGS_LOGIN_BTN_X, D::IPhone5, 250.177},
        {shell, ShellLayout::IAP_CLOSE_X, D::IPhone6Plus, 633.167},
        {shell, ShellLayout::IAP_CLOSE_Y, D::IPhone6Plus, 12.9996},
        {shell, ShellLayout::MERGE_HELLO_TEXT_FONT_SIZE, D::IPhone6Plus, 48.33320625},
        {shell, ShellLayout::MERGE_HELLO_TEXT_DROPSHADOW_DISTANCE, D::IPhone6Plus, 1.66635},
        {shell, ShellLayout::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_WIDTH, D::IPhone6Plus, 621},
        {shell, ShellLayout::MERGE_HELLO_TEXT_DROPSHADOW_ALPHA, D::IPhone6Plus, 0.75},
        {shell, ShellLayout::MERGE_BKG_X, D::IPhone6, 333.5},
        {shell, ShellLayout::MERGE_BKG_Y, D::IPhone6, 187.5},
        {shell, ShellLayout::IAP_CONTAINER_X, D::IPhone6, 333.5},
        {shell, ShellLayout::FB_SIGN_OUT_BKG_Y, D::IPhone6Plus, 207},
        {shell, ShellLayout::SHELL_PRELOADER_WAITING_WHEEL_X, D::IPhone5, 284},
    };
    // The shop's close button shows how the cases hang together. On the iPhone5 its x is 488.96,
    // which is 444.96 plus a margin of 44; on the iPhone6Plus it is 444.96 x 1.29375 + 57.5 =
    // 633.167.
    for (const auto& [table, key, design, value] : cases)
        EXPECT_NEAR(table.evaluate(design)[key], value, 1e-9) << key.name << " " << nameOf(design);

    // These are the iPhone6Plus's steps below times 0.77, such as 66.1 x 0.77 = 50.897.
    EXPECT_THAT(lobby.evaluate(Design::IPhone)[LobbyLayout::HOUR_BONUS_PROGRESS_X],
                Pointwise(DoubleNear(5e-4), {0.0, 50.897, 101.717, 152.537, 203.357}));
    // Compared exactly, since the iPhone6Plus's numbers are the ones the ratio starts from and
    // nothing is multiplied.
    EXPECT_EQ(lobby.evaluate(Design::IPhone6Plus)[LobbyLayout::HOUR_BONUS_PROGRESS_X],
              (std::vector<double>{0, 66.1, 132.1, 198.1, 264.1}));
    // Colours pass through the tables as ordinary numbers. A 24-bit value fits a double exactly,
    // so plain equality is right here.
    EXPECT_EQ(lobby.evaluate(Design::IPhone5)[LobbyLayout::REMOVE_GAME_NAME_TEXT_COLOR], 0xFFBF00u);
    EXPECT_EQ(common.evaluate(Design::IPhone6)[CommonLayout::BIG_WIN_WINNINGS_STROKE_COLOR], 0x0F5900u);
}

} // namespace
} // namespace korvana::core
