/*
 * Runs a script line by line: `split` cuts a line into words, `commandFor` finds the first row of
 * the command table whose form fits them, and that row's function calls the driver with the
 * arguments that `Call` parses. The first failure ends the script with an error that names the
 * line. The help text is built from the same table, so a new row is both understood and described.
 */
#include "tools/drive/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace korvana::drive {
namespace {

template <class Number>
Number parse(const std::string& word) {
    Number value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: as an integer, "1.5" stops at the point and is refused, and
    // so is "12x". `from_chars` reads "inf" and "nan" as doubles, hence the test for finite
    // values.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
        throw DriveError(
            fmt::format("\"{}\" is not a {}number from 0 up", word, std::integral<Number> ? "whole " : ""));
    return value;
}

/// One line of a script, being run.
struct Call {
    Driver& game;
    std::ostream& output;
    /// The command's name comes first.
    std::vector<std::string> words;

    double number(std::size_t index) const { return parse<double>(words.at(index)); }
    int integer(std::size_t index) const { return parse<int>(words.at(index)); }
    // Takes two words: in "drag 10 20 30 40", `point(1)` is (10, 20) and `point(3)` is (30, 40).
    Point point(std::size_t index) const { return {number(index), number(index + 1)}; }
};

void queueStops(const Call& call) {
    constexpr std::size_t reels = 5;
    std::vector<int> stops;
    std::istringstream list(call.words[1]);
    // An empty entry, as in "1,,3", reaches `parse` as an empty word and is refused.
    for (std::string stop; std::getline(list, stop, ',');)
        stops.push_back(parse<int>(stop));
    if (stops.size() != reels)
        throw DriveError(fmt::format("a spin takes {} stops", reels));
    call.game.stops(std::move(stops));
}

void printState(const Call& call) {
    const PlayerState state = call.game.state();
    // Doubled braces print as single ones, so the line comes out as one JSON object.
    call.output << fmt::format(R"({{"balance": {}, "record": {{"balance": {}, "xp": {}}}}})", state.balance,
                               state.record.balance, state.record.xp)
                << '\n';
}

struct Command {
    /// A word in lower case stands for itself.
    std::string_view form;
    std::string_view help;
    void (*run)(const Call&);
};

// The first row that fits wins, so "open lobby" must stand before "open ID", whose placeholder
// would take "lobby" as well. The functions may index `words` directly, because a row fits only a
// line with as many words as its form.
const Command commands[] = {
    {"tap NAME", "tap the topmost shown node of that name or texture name",
     [](const Call& call) { call.game.tap(call.words[1]); }},
    {"tap X Y", "tap a point of the stage", [](const Call& call) { call.game.tap(call.point(1)); }},
    {"hold NAME SECONDS", "press a node for so long",
     [](const Call& call) { call.game.hold(call.words[1], call.number(2)); }},
    {"drag X1 Y1 X2 Y2", "drag across the stage in 0.2 s",
     [](const Call& call) { call.game.drag(call.point(1), call.point(3)); }},
    {"drag X1 Y1 X2 Y2 SECONDS", "drag across the stage in so long",
     [](const Call& call) { call.game.drag(call.point(1), call.point(3), call.number(5)); }},
    {"wait SECONDS", "run the clock", [](const Call& call) { call.game.wait(call.number(1)); }},
    {"until EVENT", "run the clock until that event has followed the last input; 120 s at most",
     [](const Call& call) { call.game.until(call.words[1]); }},
    {"open lobby", "get to the lobby by taps, as a guest", [](const Call& call) { call.game.openLobby(); }},
    {"open ID", "get to that machine by taps, downloading it if need be",
     [](const Call& call) { call.game.open(call.integer(1)); }},
    {"stops A,B,C,D,E", "queue the stops of one coming spin", queueStops},
    {"seed N", "draw the same stops and choices in every run, where no stops are queued",
     [](const Call& call) { call.game.seed(static_cast<unsigned>(call.integer(1))); }},
    {"play N", "N paid spins, tapping through every pop-up, free spin and bonus game",
     [](const Call& call) { call.game.play(call.integer(1)); }},
    {"state", "print the balance and the service's record as JSON", printState},
    {"tree", "print the shown nodes with their bounds and texts",
     [](const Call& call) { call.output << call.game.tree(); }},
    {"shot FILE", "save the frame as PNG", [](const Call& call) { call.game.shot(call.words[1]); }},
};

std::vector<std::string> split(std::string_view line) {
    // Everything from the first # on is dropped, even in the middle of a word. A blank line or a
    // mere comment gives no words.
    std::istringstream stream{std::string(line.substr(0, line.find('#')))};
    return {std::istream_iterator<std::string>(stream), {}};
}

// Needs at least one word, as it looks at the first. When nothing fits, the forms that share the
// command's name go into the error: "tap 1 2 3" is answered with both forms of `tap`.
const Command& commandFor(const std::vector<std::string>& words) {
    std::string forms;
    for (const Command& command : commands) {
        const auto fits = [](const std::string& formal, const std::string& word) {
            // A capital marks a placeholder, which takes any word; whether that word is a number
            // shows only when the command runs.
            return std::isupper(formal.front()) || formal == word;
        };
        if (std::ranges::equal(split(command.form), words, fits))
            return command;
        if (split(command.form).front() == words.front())
            forms += fmt::format("{}\"{}\"", forms.empty() ? "" : " or ", command.form);
    }
    throw DriveError(forms.empty() ? "there is no such command" : "write " + forms);
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    // Blank lines and comments are counted too, so the number in an error is the line's place in
    // the script.
    for (int number = 1; std::getline(script, line); ++number) {
        const Call call{driver, output, split(line)};
        if (call.words.empty())
            continue;
        try {
            commandFor(call.words).run(call);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {}, {}: {}", number, call.words.front(), error.what()));
        }
        // The answer goes out before the next line is read, so a caller that waits for it before
        // sending the next command does not hang.
        output.flush();
    }
}

std::string describeCommands() {
    std::string text = "Commands, one a line (# starts a comment):\n";
    // The longest form sets the column: "drag X1 Y1 X2 Y2 SECONDS" has 24 characters, so each help
    // text starts after 28, with the two spaces on either side.
    const std::size_t width =
        std::ranges::max(commands, {}, [](const Command& command) { return command.form.size(); }).form.size();
    for (const Command& command : commands)
        text += fmt::format("  {:<{}}  {}\n", command.form, width, command.help);
    return text;
}

} // namespace korvana::drive
