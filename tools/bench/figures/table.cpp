/*
 * Turns the bench's figures into judged rows, the rows into a table, and the load and longest
 * frames into notes. rows() derives ratios and differences from the raw figures, and Row's
 * constructor judges each one against its goal at once, so table() only has to lay out text. A
 * figure that was not measured goes through the arithmetic as NaN and comes out as an empty
 * verdict. notes() reads the figures' texts itself and does not depend on the rows.
 */
#include "tools/bench/figures/table.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <thread>

namespace korvana::figures {

// The bound itself still passes: atMost(16.7, " ms") reads "<= 16.7 ms" and accepts 16.7. The test
// keeps its own copy of the bound, so it works after this call has returned.
Goal atMost(double bound, std::string_view unit) {
    return {fmt::format("<= {}{}", bound, unit), [bound](double figure) { return figure <= bound; }};
}

// Without a unit the text ends at the number: atLeast(0.5) reads ">= 0.5", which suits a ratio,
// and 0.5 passes.
Goal atLeast(double bound, std::string_view unit) {
    return {fmt::format(">= {}{}", bound, unit), [bound](double figure) { return figure >= bound; }};
}

// NaN has to be caught before the goal is asked, because every ordered comparison with NaN is
// false and a figure nobody measured would count as a miss. Only the goal's words and the verdict
// are kept, not its test.
Row::Row(std::string what, double figure, std::string measured, const Goal& goal)
    : what(std::move(what)),
      measured(std::move(measured)),
      goal(goal.text),
      met(std::isnan(figure) ? std::nullopt : std::optional(goal.holds(figure))) {}

// Each figure must reach its Row in the unit of its goal, since the unit is only text and nothing
// converts it.
std::vector<Row> rows(const Figures& f) {
    // A megabyte here is 1,048,576 bytes, so a growth of 3,145,728 bytes is shown as +3.0 MB.
    const double megabyte = 1 << 20;
    const double ratio = f["frame-median-ms"] / f["layers-median-ms"];
    const double above = (f["game-bytes"] - f["empty-bytes"]) / megabyte;
    const double growth = f["growth-bytes"] / megabyte;
    // 600 s played in 5 s of real time is a speed of 120, which meets the goal of 100.
    const double speed = f["drive-played-s"] / f["drive-real-s"];
    // Flat: what a trip leaves behind is too little to see, under 8 kB a trip on average.
    const double flatBound = f["trips"] * 8.0 / 1024;
    // The bound grows with the trips: 512 trips allow 4.0 MB, and a growth of exactly 4.0 MB
    // fails, as the test is strict. Shrinking passes. With no count of trips the bound is NaN, so
    // the goal is put in general words instead of showing a nan.
    const Goal flat{std::isnan(flatBound) ? "flat (< 8 kB a trip)" : fmt::format("flat (< {:.1f} MB)", flatBound),
                    [flatBound](double figure) { return figure < flatBound; }};
    // The verdict rests on the second value alone. The measured text may hold more, such as the
    // slowest run: a median start of 0.4 s meets its goal of 0.5 s even if the most was 0.9 s. The
    // stall rows are stricter and judge the largest value of all runs.
    return {
        {"game's work in a frame (update and batching), spins and wins, 99th percentile", f["work-p99-ms"],
         fmt::format("{:.2f} ms (most {:.2f} ms, {:.0f} frames)", f["work-p99-ms"], f["work-max-ms"], f["frames"]),
         atMost(1, " ms")},
        {"draw calls in a machine's frame", f["draw-calls"], fmt::format("{:.0f} at most", f["draw-calls"]),
         atMost(20)},
        {"machine frame on the software renderer / three full-screen blended layers", ratio,
         fmt::format("{:.2f} ({:.1f} ms / {:.1f} ms)", ratio, f["frame-median-ms"], f["layers-median-ms"]),
         atMost(1.5)},
        {"start to the login screen, median", f["start-s"],
         fmt::format("{:.2f} s (most {:.2f} s)", f["start-s"], f.most("start-s")), atMost(0.5, " s")},
        {"tile tap to a playable machine, installed, median", f["open-s"],
         fmt::format("{:.2f} s (most {:.2f} s)", f["open-s"], f.most("open-s")), atMost(0.5, " s")},
        {"longest frame during play: spins, wins, pop-ups, free spins and bonus games", f.most("play-stall-ms"),
         fmt::format("{:.0f} ms ({})", f.most("play-stall-ms"), f.textOfMost("play-stall")), atMost(16.7, " ms")},
        {"longest frame at start-up, to the login screen", f.most("start-stall-ms"),
         fmt::format("{:.0f} ms ({})", f.most("start-stall-ms"), f.textOfMost("start-stall")), atMost(50, " ms")},
        {"longest frame during play on a GL that has never drawn the game (no shader cache)",
         f.most("cold-play-stall-ms"),
         fmt::format("{:.0f} ms ({})", f.most("cold-play-stall-ms"), f.textOfMost("cold-play-stall")),
         atMost(16.7, " ms")},
        {"longest frame at start-up on a GL that has never drawn the game (no shader cache)",
         f.most("cold-start-stall-ms"),
         fmt::format("{:.0f} ms ({}; to the login screen in {:.2f} s)", f.most("cold-start-stall-ms"),
                     f.textOfMost("cold-start-stall"), f["cold-start-s"]),
         atMost(50, " ms")},
        {"memory above an empty GL window", above,
         fmt::format("{:.0f} MB (the lobby alone {:.0f} MB)", above, (f["lobby-bytes"] - f["empty-bytes"]) / megabyte),
         atMost(120, " MB")},
        {"memory growth over many trips between lobby and machines", growth,
         fmt::format("{:+.1f} MB over {:.0f} trips", growth, f["trips"]), flat},
        {"korvana-drive, game time per real time", speed, fmt::format("{:.0f}x", speed), atLeast(100, "x")},
        {"baking one class", f["bake-s"], fmt::format("{:.1f} s", f["bake-s"]), atMost(60, " s")},
        {"baking it again with nothing changed", f["rebake-s"], fmt::format("{:.2f} s", f["rebake-s"]),
         atMost(1, " s")},
        {"service on PostgreSQL, 32 clients saving / pgbench one-row updates", f["service-ratio"],
         fmt::format("{:.2f} ({:.0f} / {:.0f} a second); with its loops left to move {:.2f}", f["service-ratio"],
                     f["service-saves"], f["service-updates"], f["service-moving-ratio"]),
         atLeast(0.5)},
    };
}

// The measured text of an unmeasured row was formatted from NaN, so both layouts leave that cell
// empty.
std::string table(const std::vector<Row>& rows, bool markdown) {
    std::string text;
    if (markdown) {
        text += "| what | measured | goal | met |\n|---|--:|--:|:-:|\n";
        for (const Row& row : rows)
            text += fmt::format("| {} | {} | {} | {} |\n", row.what, row.met ? row.measured : "", row.goal,
                                !row.met   ? "not measured"
                                : *row.met ? "yes"
                                           : "**no**");
    } else {
        // The widths are minimums: a longer text, such as the measured one of the PostgreSQL row,
        // is not cut but pushes the rest of its line to the right.
        for (const Row& row : rows)
            text += fmt::format("{:<80} {:>30}  {:<16} {}\n", row.what, row.met ? row.measured : "", row.goal,
                                !row.met   ? "not measured"
                                : *row.met ? "met"
                                           : "NOT MET");
    }
    return text;
}

// The second load is read during this call, so it tells the load after the measurements only if
// they are over by then.
std::string notes(const Figures& f) {
    std::string text = fmt::format("\nThe load average of this machine of {} cores: {} before, {} after.\n",
                                   std::thread::hardware_concurrency(), f.loadBefore, loadAverage());
    if (const auto found = f.texts.find("renderer"); found != f.texts.end())
        text += fmt::format("GL renderer: {}\n", found->second.front());
    // The keys are put together as "cold-" + "play-stall-where", the names under which
    // measureWaits() reports. A key that was never reported adds no lines. Prefix and name are
    // both character pointers, so one must become a std::string before + can join them.
    for (const auto& [prefix, runs] : {std::pair{"", "the waits"}, {"cold-", "the waits with no shader cache"}}) {
        for (const auto& [name, what] : {std::pair{"play-stall-where", "during play"},
                                         {"way-in-stall-where", "on the way from the lobby into a machine"},
                                         {"start-stall-where", "at start-up"}})
            if (const auto found = f.texts.find(prefix + std::string(name)); found != f.texts.end())
                text += fmt::format("The longest frame {} in each run of {}:\n  {}\n", what, runs,
                                    fmt::join(found->second, "\n  "));
    }
    return text;
}

} // namespace korvana::figures
