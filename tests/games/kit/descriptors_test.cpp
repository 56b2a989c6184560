/*
 * Checks the machine catalog's descriptors by evaluating their layouts per design and comparing
 * the results with numbers written out here. Wide-phone values get the closest attention, since
 * many of them can be worked out from a machine's iPhone value. The monster squad's layout is the
 * reference: its rows are spelled out in full columns, and two other machines are then compared
 * with it key by key. Machines are looked up by name and the result is dereferenced at once, so a
 * name used here has to exist in the catalog.
 */
#include "games/catalog/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace korvana::games::kit {
namespace {

using namespace GameLayout;
using core::Design;

// The insert reports false when the id is already in the set, so the failure names the later of
// two machines sharing an id, not the one that held it first. EXPECT lets the loop run on, so one
// run reports every clash.
TEST(Descriptors, GiveEachMachineAnIdOfItsOwn) {
    std::set<int> ids;
    for (const MachineDescriptor* machine : allMachines())
        EXPECT_TRUE(ids.insert(machine->gameId).second) << machine->name;
}

// Spot checks across several machines, one design each. The expected numbers follow two patterns.
// Reels, popups and the bonus game are the iPhone value times 1.171875 on iPhone6 or 1.29375 on
// iPhone6Plus, often plus a sideways shift of 44, 52.25 or 57.5 on iPhone5, iPhone6 and
// iPhone6Plus. The farm's button rows instead are 0.77 (iPhone5) or 0.91 (iPhone6) of the
// iPhone6Plus value: 380 * 0.91 = 345.8.
TEST(Descriptors, DeriveTheWidePhonesFromTheirOwnRows) {
    struct Case {
        const char* machine;
        core::NumberKey key;
        Design design;
        double value;
    };
    // Each element spells out Case because a range-for over a braced list has to deduce one
    // element type, which bare braces would not give it.
    for (const Case& row : {
             // Worked through: the pirates' iPhone value is 43.8, and 43.8 * 1.29375 + 57.5 =
             // 114.16625. SYMBOL_SIZE in the next row is a whole number instead: 73 * 1.171875 is
             // about 85.55 and the row expects 86.
             Case{"pirates", REELS_X, Design::IPhone6Plus, 114.16625},
             Case{"pirates", SYMBOL_SIZE, Design::IPhone6, 86},
             Case{"farm", SPIN_X, Design::IPhone5, 454.04359},
             Case{"farm", BET_DECR_Y, Design::IPhone6, 345.8},
             Case{"bees", POPUP_SCATTER_START_BKG_X, Design::IPhone6Plus, 167.4998},
             Case{"bees", GAME_HEADER_FREE_SPINS_COUNT_X, Design::IPhone6Plus, 264.571875},
             Case{"bubble", POPUP_PAYTABLE_X, Design::IPhone6, 92.09375},
             Case{"cowboy", POPUP_PAYTABLE_Y, Design::IPhone6, 7.8515625},
             Case{"monster_squad", BONUS_GAME_Y, Design::IPhone6Plus, 13.3333875},
             Case{"norse_mythology", POPUP_PAYTABLE_Y, Design::IPhone6, -3.017578125},
             Case{"wonderland", POPUP_SCATTER_START_BKG_X, Design::IPhone5, 93.726},
         })
        EXPECT_NEAR(findMachine(row.machine)->layout.evaluate(row.design)[row.key], row.value, 1e-6)
            << row.machine << " " << row.key.name;
}

/// A key's value on each design, in the order iPad, iPhone, iPhone5, iPhone6, iPhone6Plus.
using Row = std::pair<core::NumberKey, std::array<double, core::allDesigns.size()>>;

// Compares a machine's layout with a table of rows, one column per design. The array takes its
// length from allDesigns, and a row written with too few numbers still compiles: the left-out
// designs are then expected to be 0. A new design therefore needs a new number in every row.
void expectRows(const char* machine, std::initializer_list<Row> rows) {
    for (const Design design : core::allDesigns) {
        const core::Layout layout = findMachine(machine)->layout.evaluate(design);
        // The design's numeric value picks the column, so the enumerators have to count up from 0
        // in the same order as the numbers in a Row. The tolerance absorbs floating-point error in
        // scaled values such as 0.5904214554375.
        for (const auto& [key, values] : rows)
            EXPECT_NEAR(layout[key], values[static_cast<std::size_t>(design)], 1e-6)
                << machine << " " << key.name << " " << nameOf(design);
    }
}

TEST(Descriptors, HoldTheMachinesPublishedRowsOnEveryDesign) {
    // Most rows scale from the iPhone column, but only some shift sideways: PAYLINES_X gives 40 *
    // 1.171875 + 52.25 = 99.125, while REEL_CLIP_X stays 0 and GAME_HEADER_FREE_SPINS_COUNT_X goes
    // from 204.5 to 239.6484375 with no shift. From PAYTABLE_X to SPIN_Y, and again for the
    // warning and the font sizes, the iPhone column is no guide: SPIN_X is 589.667 * 0.77 =
    // 454.04359 on iPhone5, where 384.5 + 44 would give 428.5.
    expectRows("monster_squad",
               {
                   {REELS_X, {91, 43.8, 87.8, 103.578125, 114.16625}},
                   {REELS_Y, {-182, -110, -110, -128.90625, -142.3125}},
                   {REEL_GAP, {13, 6.95, 6.95, 8.14453125, 8.9915625}},
                   {SYMBOL_SIZE, {160, 73, 73, 86, 94}},
                   {REEL_CLIP_X, {0, 0, 0, 0, 0}},
                   {REEL_CLIP_Y, {325, 146, 146, 171.09375, 188.8875}},
                   {REEL_CLIP_WIDTH, {900, 397.037, 397.037, 465.277734375, 513.66661875}},
                   {REEL_CLIP_HEIGHT, {480, 219, 219, 256.640625, 283.33125}},
                   {PAYLINES_X, {82, 40, 84, 99.125, 109.25}},
                   {PAYLINES_Y, {140, 35, 35, 41.015625, 45.28125}},
                   {PAYLINES_WIDTH, {870, 397.037, 397.037, 465.277734375, 513.66661875}},
                   {PAYLINES_HEIGHT, {490, 223.382, 223.382, 261.77578125, 289.0004625}},
                   {PAYLINES_SCALE_FACTOR, {1, 0.45636441, 0.45636441, 0.53480204296875, 0.5904214554375}},
                   {BONUS_GAME_X, {0, 26.795, 70.795, 83.650390625, 92.16603125}},
                   {BONUS_GAME_Y, {0, 10.306, 10.306, 12.07734375, 13.3333875}},
                   {BONUS_GAME_WIDTH, {1024, 426.667, 426.667, 500.000390625, 552.00043125}},
                   {BONUS_GAME_HEIGHT, {768, 320, 320, 375, 414}},
                   {PAYTABLE_X, {394.5, 182, 206.10359, 243.57697, 267.667}},
                   {PAYTABLE_Y, {701.5, 292.5, 292.6, 345.8, 380}},
                   {LINE_DECR_Y, {701.5, 292.5, 292.6, 345.8, 380}},
                   {BET_INCR_Y, {701.5, 292.5, 292.6, 345.8, 380}},
                   {BET_DECR_Y, {701.5, 292.5, 292.6, 345.8, 380}},
                   {MAXBET_Y, {701.5, 292.5, 292.6, 345.8, 380}},
                   {SPIN_X, {825.5, 384.5, 454.04359, 536.59697, 589.667}},
                   {SPIN_Y, {639, 266, 266.93359, 315.46697, 346.667}},
                   {GAME_TITLE_X, {239, 0, 44, 52.25, 57.5}},
                   {GAME_TITLE_Y, {40, 0, 0, 0, 0}},
                   {GAME_HEADER_FREE_SPINS_COUNT_X, {226, 204.5, 204.5, 239.6484375, 264.571875}},
                   {GAME_HEADER_FREE_SPINS_COUNT_Y, {36, 15, 15, 17.578125, 19.40625}},
                   {POPUP_PAYTABLE_X, {0, 0, 44, 52.25, 57.5}},
                   {POPUP_PAYTABLE_Y, {0, 0, 0, 0, 0}},
                   {MAX_BET_WARNING_X, {615, 276, 336.49, 397.67, 437}},
                   {MAX_BET_WARNING_Y, {475, 193, 198.9141, 235.0803, 258.33}},
                   {LINE_LABEL_VALUE_FONT_SIZE, {28, 12, 11.8041, 13.9503, 15.33}},
                   {BET_LABEL_VALUE_FONT_SIZE, {28, 12, 11.8041, 13.9503, 15.33}},
                   {TOTAL_BET_LABEL_VALUE_FONT_SIZE, {25, 10, 10.2641, 12.1303, 13.33}},
                   {WIN_LABEL_VALUE_FONT_SIZE, {25, 10, 10.2641, 12.1303, 13.33}},
               });
    // The reels and paylines part from the monster squad on the iPad alone, for example 72 against
    // 91 for REELS_X; their phone columns are the same. BONUS_GAME_Y is 0 throughout, where the
    // squad has 10.306 on the iPhone. PAYTABLE_NEXT_PAGE_BTN_X scales without a shift, so iPhone
    // and iPhone5 agree.
    expectRows("pirates", {
                              {REELS_X, {72, 43.8, 87.8, 103.578125, 114.16625}},
                              {REELS_Y, {-188, -110, -110, -128.90625, -142.3125}},
                              {REEL_GAP, {19, 6.95, 6.95, 8.14453125, 8.9915625}},
                              {REEL_CLIP_Y, {320, 146, 146, 171.09375, 188.8875}},
                              {PAYLINES_X, {71, 40, 84, 99.125, 109.25}},
                              {PAYLINES_Y, {126, 35, 35, 41.015625, 45.28125}},
                              {GAME_TITLE_X, {192, 0, 44, 52.25, 57.5}},
                              {GAME_TITLE_Y, {50, 0, 0, 0, 0}},
                              {BONUS_GAME_Y, {0, 0, 0, 0, 0}},
                              {PAYTABLE_NEXT_PAGE_BTN_X, {664.5, 309.694, 309.694, 362.92265625, 400.6666125}},
                          });
    // From LINE_INCR_X down, the iPhone5 and iPhone6 columns are 0.77 and 0.91 of the iPhone6Plus
    // one: 75 gives 57.75 and 68.25. A value can thus be smaller on iPhone5 than on iPhone, as
    // WIN_LABEL_HEIGHT is with 13.86 against 14. Changing an iPhone6Plus number means working out
    // the two before it again.
    expectRows("farm", {
                           {REELS_X, {84, 43.8, 87.8, 103.578125, 114.16625}},
                           {REELS_Y, {-202, -110, -110, -128.90625, -142.3125}},
                           {REEL_GAP, {15, 6.95, 6.95, 8.14453125, 8.9915625}},
                           {PAYLINES_X, {76, 40, 84, 99.125, 109.25}},
                           {PAYLINES_Y, {113, 35, 35, 41.015625, 45.28125}},
                           {LINE_INCR_X, {98.5, 46.5, 57.75, 68.25, 75}},
                           {LINE_DECR_X, {9.5, 7.25, 13.09, 15.47, 17}},
                           {BET_INCR_X, {290, 133, 154.77, 182.91, 201}},
                           {BET_DECR_X, {201, 93.5, 110.11, 130.13, 143}},
                           {MAXBET_X, {615, 282.5, 326.48, 385.84, 424}},
                           {LINE_LABEL_X, {102, 32, 39.78359, 47.01697, 51.667}},
                           {LINE_LABEL_WIDTH, {66, 46, 54.41359, 64.30697, 70.667}},
                           {BET_LABEL_X, {260, 119, 135.77641, 160.46303, 176.333}},
                           {TOTAL_BET_LABEL_X, {465, 216, 249.99359, 295.44697, 324.667}},
                           {TOTAL_BET_LABEL_WIDTH, {130, 60, 70.58359, 83.41697, 91.667}},
                           {WIN_LABEL_X, {660, 298, 344.19, 406.77, 447}},
                           {WIN_LABEL_WIDTH, {140, 75, 88.03641, 104.04303, 114.333}},
                           {WIN_LABEL_Y, {653, 271, 272.58, 322.14, 354}},
                           {WIN_LABEL_HEIGHT, {30, 14, 13.86, 16.38, 18}},
                       });
}

/// What norse mythology and wonderland have of their own: every other key holds the monster squad's value.
TEST(Descriptors, DifferFromTheMonsterSquadOnlyInTheirOwnRows) {
    using Own = std::pair<core::NumberKey, std::pair<double, double>>;
    // Each pair holds the iPad value first and the iPhone value second. A key belongs here if it
    // differs from the squad on any design: BONUS_GAME_Y is 0 on the iPad for both, but 0 against
    // 10.306 on the iPhone.
    const std::pair<const char*, std::vector<Own>> machines[] = {
        {"norse_mythology",
         {
             {REELS_X, {83, 43.8}},
             {REELS_Y, {-202, -110}},
             {REEL_GAP, {15, 6.95}},
             {REEL_CLIP_Y, {320, 146}},
             {PAYLINES_X, {78, 40}},
             {PAYLINES_Y, {113, 35}},
             {GAME_TITLE_X, {240.5, 0}},
             {GAME_TITLE_Y, {49, 0}},
             {GAME_HEADER_FREE_SPINS_COUNT_X, {225.5, 204.5}},
             {GAME_HEADER_FREE_SPINS_COUNT_Y, {13.5, 15}},
             {BONUS_GAME_Y, {0, 0}},
             {POPUP_PAYTABLE_X, {7, 39.936}},
             {POPUP_PAYTABLE_Y, {0.5, -2.575}},
             {PAYTABLE_PREV_PAGE_BTN_X, {293, 106.924}},
             {PAYTABLE_PREV_PAGE_BTN_Y, {665, 278.002}},
             {PAYTABLE_NEXT_PAGE_BTN_X, {665, 269.758}},
             {PAYTABLE_NEXT_PAGE_BTN_Y, {661, 278.002}},
             {PAYTABLE_BACK_TO_GAME_BTN_X, {366.5, 142.479}},
             {PAYTABLE_BACK_TO_GAME_BTN_Y, {653.5, 274.91}},
             {POPUP_SCATTER_START_BKG_X, {130, 80.902}},
             {POPUP_SCATTER_START_BKG_Y, {28, 24.477}},
             {POPUP_SCATTER_START_SPINS_TEXT_X, {-3, 0}},
             {POPUP_SCATTER_START_SPINS_TEXT_Y, {213, 103.06}},
             {POPUP_SCATTER_START_SPINS_TEXT_HEIGHT, {100, 38.647}},
             {POPUP_SCATTER_START_SPINS_FONT_SIZE, {62.5, 26.023}},
             {POPUP_SCATTER_START_SPINS_TEXT_STROKE_SIZE, {6, 2.473}},
             {POPUP_SCATTER_START_SPINS_START_BTN_X, {352.5, 173.655}},
             {POPUP_SCATTER_START_SPINS_START_BTN_Y, {592.5, 259.452}},
             {POPUP_SCATTER_END_BKG_X, {0, 0}},
             {POPUP_SCATTER_END_BKG_Y, {0, 0}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_Y, {471, 200.966}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_HEIGHT, {85, 25.765}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_FONT_SIZE, {58, 18.293}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_STROKE_SIZE, {8, 2.473}},
             {POPUP_SCATTER_END_TOTAL_WIN_LABEL_Y, {305, 125.475}},
             {POPUP_SCATTER_END_TOTAL_WIN_LABEL_HEIGHT, {85, 38.647}},
             {POPUP_SCATTER_END_TOTAL_WIN_FONT_SIZE, {58, 26.023}},
             {POPUP_SCATTER_END_TOTAL_WIN_STROKE_SIZE, {8, 2.473}},
             {POPUP_SCATTER_END_BACK_TO_GAME_BTN_X, {328, 163.349}},
             {POPUP_SCATTER_END_BACK_TO_GAME_BTN_Y, {592.5, 246.828}},
         }},
        {"wonderland",
         {
             {REELS_X, {76.5, 43.8}},
             {REELS_Y, {-200, -110}},
             {REEL_GAP, {17, 6.95}},
             {REEL_CLIP_Y, {320.5, 146}},
             {PAYLINES_X, {75, 40}},
             {PAYLINES_Y, {114, 35}},
             {GAME_TITLE_X, {306.5, 0}},
             {GAME_TITLE_Y, {45, 0}},
             {GAME_HEADER_FREE_SPINS_COUNT_X, {155.5, 204.5}},
             {GAME_HEADER_FREE_SPINS_COUNT_Y, {19.5, 15}},
             {BONUS_GAME_Y, {0, 0}},
             {PAYTABLE_PREV_PAGE_BTN_X, {266.5, 137.842}},
             {PAYTABLE_PREV_PAGE_BTN_Y, {656.5, 273.366}},
             {PAYTABLE_NEXT_PAGE_BTN_X, {664.5, 303.51}},
             {PAYTABLE_NEXT_PAGE_BTN_Y, {656.5, 273.366}},
             {PAYTABLE_BACK_TO_GAME_BTN_X, {382.5, 186.023}},
             {PAYTABLE_BACK_TO_GAME_BTN_Y, {654.5, 272.593}},
             {POPUP_SCATTER_START_BKG_X, {55.5, 49.726}},
             {POPUP_SCATTER_START_BKG_Y, {6.5, 2.576}},
             {POPUP_SCATTER_START_SPINS_TEXT_Y, {337, 133.977}},
             {POPUP_SCATTER_START_SPINS_TEXT_HEIGHT, {100, 51.53}},
             {POPUP_SCATTER_START_SPINS_FONT_SIZE, {80, 33.494}},
             {POPUP_SCATTER_START_SPINS_TEXT_STROKE_SIZE, {8, 3.298}},
             {POPUP_SCATTER_START_SPINS_START_BTN_X, {342.5, 169.275}},
             {POPUP_SCATTER_START_SPINS_START_BTN_Y, {564.5, 235.233}},
             {POPUP_SCATTER_END_BKG_Y, {63.5, 26.795}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_Y, {411.5, 170.048}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_LABEL_HEIGHT, {85, 38.647}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_FONT_SIZE, {50, 20.612}},
             {POPUP_SCATTER_END_SPINS_COMPLETED_STROKE_SIZE, {6, 2.473}},
             {POPUP_SCATTER_END_TOTAL_WIN_LABEL_Y, {272, 111.562}},
             {POPUP_SCATTER_END_TOTAL_WIN_LABEL_HEIGHT, {85, 38.647}},
             {POPUP_SCATTER_END_TOTAL_WIN_FONT_SIZE, {50, 20.612}},
             {POPUP_SCATTER_END_TOTAL_WIN_STROKE_SIZE, {6, 2.473}},
             {POPUP_SCATTER_END_BACK_TO_GAME_BTN_X, {321.5, 160.773}},
             {POPUP_SCATTER_END_BACK_TO_GAME_BTN_Y, {578, 240.644}},
         }},
    };
    for (const auto& [machine, own] : machines) {
        for (const Design design : core::allDesigns) {
            const core::Layout layout = findMachine(machine)->layout.evaluate(design);
            const core::Layout squad = findMachine("monster_squad")->layout.evaluate(design);
            for (const auto& [name, value] : squad.values()) {
                // Matching is by name because values() yields names, not NumberKey objects. A
                // listed key is skipped on every design, not just on those where it differs.
                if (std::ranges::none_of(own, [&](const Own& row) { return row.first.name == name; })) {
                    // Exact equality, with no tolerance: a shared key has to come out identical to
                    // the squad's, wide phones included.
                    EXPECT_EQ(layout.values().at(name), value) << machine << " " << name << " " << nameOf(design);
                }
            }
            // The loop above walks the squad's names only, so a key that exists just in this
            // machine would go unnoticed without comparing the sizes.
            EXPECT_EQ(layout.values().size(), squad.values().size()) << machine;
            // The table has no wide-phone numbers. Without this condition, iPhone5 would be held
            // to the iPhone value, 43.8 instead of 87.8 for REELS_X.
            if (design == Design::IPad || design == Design::IPhone) {
                for (const auto& [key, values] : own)
                    EXPECT_EQ(layout[key], design == Design::IPad ? values.first : values.second)
                        << machine << " " << key.name;
            }
        }
    }

    // Their wide phones follow from their own iPhone rows.
    expectRows("norse_mythology", {
                                      {POPUP_PAYTABLE_X, {7, 39.936, 83.936, 99.05, 109.1672}},
                                      {POPUP_PAYTABLE_Y, {0.5, -2.575, -2.575, -3.017578125, -3.33140625}},
                                      {BONUS_GAME_X, {0, 26.795, 70.795, 83.650390625, 92.16603125}},
                                      {POPUP_SCATTER_START_BKG_X, {130, 80.902, 124.902, 147.05703125, 162.1669625}},
                                      {POPUP_SCATTER_START_BKG_Y, {28, 24.477, 24.477, 28.683984375, 31.66711875}},
                                  });
    // POPUP_SCATTER_END_BKG_X is not among wonderland's own keys, so this row also pins a value it
    // shares with the squad: 26.795 * 1.171875 + 52.25 = 83.650390625.
    expectRows("wonderland", {
                                 {POPUP_SCATTER_START_BKG_X, {55.5, 49.726, 93.726, 110.52265625, 121.8330125}},
                                 {POPUP_SCATTER_START_BKG_Y, {6.5, 2.576, 2.576, 3.01875, 3.3327}},
                                 {POPUP_SCATTER_END_BKG_X, {64, 26.795, 70.795, 83.650390625, 92.16603125}},
                                 {GAME_HEADER_FREE_SPINS_COUNT_X, {155.5, 204.5, 204.5, 239.6484375, 264.571875}},
                             });
}

// The count's X is measured from the title's X, so the two are added before half the width. This
// is also why only the title carries the sideways shift on wide phones. Moving a title means
// moving the count the other way: on the iPad the squad has 239 + 226 = 465 and wonderland 306.5 +
// 155.5 = 462.
TEST(Descriptors, CentreTheHeadersCountOnEveryDesign) {
    for (const MachineDescriptor* machine : allMachines()) {
        for (const Design design : core::allDesigns) {
            const core::Layout layout = machine->layout.evaluate(design);
            const double middle = layout[GAME_TITLE_X] + layout[GAME_HEADER_FREE_SPINS_COUNT_X] +
                                  layout[GAME_HEADER_FREE_SPINS_COUNT_WIDTH] / 2;
            // The margin of 6 is needed because the sums differ slightly between machines sharing
            // one width, from 462 for wonderland to 466 for norse mythology on the iPad.
            EXPECT_NEAR(middle, layout.width() / 2, 6) << machine->name << " " << nameOf(design);
        }
    }
}

} // namespace
} // namespace korvana::games::kit
