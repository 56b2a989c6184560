/*
 * Feeds the tab-separated lines that measurements print into `Figures`, and checks what is made of
 * them: the median and the highest value of each figure, the words that belong to the longest
 * frame, and the table that sets figures against goals. The path is the same throughout: lines go
 * into `take`, `rows` judges the collected figures, and `table` prints those rows as Markdown or
 * plain text. Figures that were not measured are followed to the end, since they must count
 * neither as met nor as missed.
 */
#include "tools/bench/figures/figures.h"
#include "tools/bench/figures/table.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvana::figures {
namespace {

using testing::HasSubstr;

// Each line must be accepted; one that is not fails the test and is named, while the rest are
// still read.
Figures reported(std::initializer_list<std::string_view> lines) {
    Figures figures;
    for (const std::string_view line : lines)
        EXPECT_TRUE(figures.take(line)) << line;
    return figures;
}

// Finds a row by how its description starts, so the start has to be long enough to tell similar
// rows apart. The reference points into the caller's rows and lives no longer than they do.
const Row& rowOf(const std::vector<Row>& rows, std::string_view start) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.what.starts_with(start); });
    EXPECT_NE(found, rows.end()) << start;
    return *found;
}

TEST(Figures, TakeTheLinesOfAMeasurementAndCountARepeatedFigureByItsMedian) {
    Figures figures = reported({"figure\topen-s\t0.3", "figure\topen-s\t0.1", "figure\topen-s\t0.2",
                                "text\trenderer\tllvmpipe (LLVM 15.0.6, 256 bits)", "text\tnote\ta\ttab"});
    // Other output of a measuring program is passed over, even where its first word merely begins
    // like a known one.
    EXPECT_FALSE(figures.take("measuring: frames"));
    EXPECT_FALSE(figures.take("figures\tfake\t1"));

    // The values came as 0.3, 0.1 and 0.2: the median is 0.2, where the last value would be the
    // same but the first would not.
    EXPECT_DOUBLE_EQ(figures["open-s"], 0.2);
    EXPECT_DOUBLE_EQ(figures.most("open-s"), 0.3);
    // A figure without values gives NaN, which equals nothing, itself included, and so has to be
    // asked for with `isnan`.
    EXPECT_TRUE(std::isnan(figures["start-s"]));
    EXPECT_TRUE(std::isnan(figures.most("start-s")));
    EXPECT_THAT(figures.texts["renderer"], testing::ElementsAre("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_THAT(figures.texts["note"], testing::ElementsAre("a\ttab")) << "a text runs to the end of its line";
}

TEST(Figures, TellTheWorkOfTheLongestFrameOfAllRuns) {
    const Figures figures = reported({
        "figure\tplay-stall-ms\t12",
        "text\tplay-stall-where\t12 ms during the first spin in farm: update 1 ms",
        "figure\tplay-stall-ms\t40",
        "text\tplay-stall-where\t40 ms during a later spin in pirates: update 30 ms",
        "figure\tplay-stall-ms\t20",
        "text\tplay-stall-where\t20 ms during the first spin in pirates: update 2 ms",
        // A run that failed halfway gave its figure without the words.
        "figure\tstart-stall-ms\t9",
    });
    // The words go with the 40 ms run, which is neither the first nor the last, and lose the
    // duration in front.
    EXPECT_EQ(figures.textOfMost("play-stall"), "during a later spin in pirates: update 30 ms");
    EXPECT_EQ(figures.textOfMost("start-stall"), "") << "no words are matched to the wrong run";
    EXPECT_EQ(figures.textOfMost("way-in-stall"), "");
}

TEST(Table, JudgesEachFigureAgainstItsGoalAndLeavesOutWhatWasNotMeasured) {
    Figures figures = reported({
        "figure\tplay-stall-ms\t12",
        "text\tplay-stall-where\t12 ms during the lobby: update 1 ms",
        "figure\tplay-stall-ms\t17",
        "text\tplay-stall-where\t17 ms during the first spin in farm: update 2 ms",
        // Exactly at the goal is within it.
        "figure\tdraw-calls\t20",
        "figure\tdrive-played-s\t99",
        "figure\tdrive-real-s\t1",
        "figure\tempty-bytes\t0",
        "figure\tgame-bytes\t125829120",
        "figure\tlobby-bytes\t62914560",
        "figure\tgrowth-bytes\t1048576",
        "figure\ttrips\t128",
        // The start on a new device's GL, a frame over its goal, beside a warm start within it.
        "figure\tcold-start-stall-ms\t51",
        "figure\tstart-stall-ms\t30",
    });
    const std::vector<Row> all = rows(figures);
    const Row& play = rowOf(all, "longest frame during play");
    // Of 12 and 17 ms the longer is shown, with the words of its own run, and it is over the goal
    // of 16.7 ms.
    EXPECT_EQ(play.measured, "17 ms (during the first spin in farm: update 2 ms)");
    EXPECT_EQ(play.goal, "<= 16.7 ms");
    EXPECT_EQ(play.met, false);
    EXPECT_EQ(rowOf(all, "draw calls").met, true);
    EXPECT_EQ(rowOf(all, "draw calls").goal, "<= 20");
    EXPECT_EQ(rowOf(all, "korvana-drive").measured, "99x");
    EXPECT_EQ(rowOf(all, "korvana-drive").goal, ">= 100x");
    EXPECT_EQ(rowOf(all, "korvana-drive").met, false);
    // 125829120 bytes are 120 times 1048576, and 62914560 are 60 times.
    EXPECT_EQ(rowOf(all, "memory above").measured, "120 MB (the lobby alone 60 MB)");
    EXPECT_EQ(rowOf(all, "memory above").met, true);
    // 8 kB a trip.
    EXPECT_EQ(rowOf(all, "memory growth").goal, "flat (< 1.0 MB)");
    // 128 trips at 8 kB allow 1048576 bytes, which is exactly the growth reported, so a limit that
    // included its own value would pass.
    EXPECT_EQ(rowOf(all, "memory growth").met, false) << "flat is strictly less";
    // No value was reported for this, so the judgement is empty rather than false.
    EXPECT_EQ(rowOf(all, "baking one class").met, std::nullopt);
    EXPECT_EQ(rowOf(all, "machine frame").goal, "<= 1.5");
    EXPECT_EQ(rowOf(all, "start to the login").goal, "<= 0.5 s");
    // The two start-up rows are judged apart: 30 ms is within its goal, while 51 ms is over the 50
    // ms allowed on a new GL.
    EXPECT_EQ(rowOf(all, "longest frame at start-up, to").met, true);
    EXPECT_EQ(rowOf(all, "longest frame at start-up on a GL").met, false);
    EXPECT_EQ(rowOf(all, "longest frame at start-up on a GL").goal, "<= 50 ms");
    EXPECT_EQ(rowOf(all, "longest frame during play on a GL").met, std::nullopt);

    const std::string markdown = table(all, true);
    EXPECT_THAT(markdown, testing::StartsWith("| what | measured | goal | met |\n|---|--:|--:|:-:|\n"));
    EXPECT_THAT(markdown, HasSubstr("| draw calls in a machine's frame | 20 at most | <= 20 | yes |\n"));
    EXPECT_THAT(markdown, HasSubstr("| korvana-drive, game time per real time | 99x | >= 100x | **no** |\n"));
    EXPECT_THAT(markdown, HasSubstr("| baking one class |  | <= 60 s | not measured |\n"));
    const std::string plain = table(all, false);
    // The plain table pads its columns with spaces and has its own words for the outcome, where
    // Markdown sets a missed goal in bold.
    EXPECT_THAT(plain, HasSubstr("99x  >= 100x          NOT MET\n"));
    EXPECT_THAT(plain, HasSubstr("20 at most  <= 20            met\n"));
    EXPECT_THAT(plain, HasSubstr("<= 60 s          not measured\n"));

    // Without a count of trips the allowance cannot be multiplied out, so the goal is given for a
    // single trip.
    figures.values.erase("trips");
    EXPECT_EQ(rowOf(rows(figures), "memory growth").goal, "flat (< 8 kB a trip)");
}

} // namespace
} // namespace korvana::figures
