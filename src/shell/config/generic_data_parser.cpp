/*
 * Turns the "generic-data" JSON into pay lines and games, in the order of its arrays. Each fetch
 * reads the data anew from root_, and one bad entry ends the whole fetch with an exception, so no
 * partial list comes back. Without a data object, root_.value() throws std::bad_optional_access
 * rather than a DataError.
 */
#include "shell/config/generic_data_parser.h"

#include <charconv>

namespace korvana::shell {
namespace {

std::uint32_t readColor(const JsonField& field) {
    const std::string& text = field.text();
    const char* const end = text.data() + text.size();
    std::uint32_t color = 0;
    // std::from_chars does not accept a "0x" prefix, so parsing starts after it. Stopping before
    // the end shows a character that is no hexadecimal digit: "0xFF80G0" has the right length but
    // stops at the G and fails.
    if (text.size() != 8 || !text.starts_with("0x") || std::from_chars(text.data() + 2, end, color, 16).ptr != end)
        field.fail("must be \"0x\" and six hexadecimal digits");
    return color;
}

core::PayLineVO readPayLine(const JsonField& entry) {
    core::PayLineVO line{.reelCode = entry["reelCode"].integers(),
                         .coordsData = entry["data"].numbers(),
                         .commands = entry["commands"].integers(),
                         .thickness = entry["thickness"].number(),
                         .color = readColor(entry["color"])};
    // Three commands need exactly six numbers; five or seven are refused, while two empty lists
    // pass.
    if (line.coordsData.size() != 2 * line.commands.size())
        entry["data"].fail("must hold an x and a y for every command");
    return line;
}

} // namespace

std::vector<core::PayLineVO> GenericDataParser::fetchPayLinesConfig() const {
    std::vector<core::PayLineVO> lines;
    for (const JsonField& entry : root_.value()["paylines"].items())
        lines.push_back(readPayLine(entry));
    return lines;
}

std::vector<core::GameVO> GenericDataParser::fetchGamesInfo() const {
    std::vector<core::GameVO> games;
    for (const JsonField& entry : root_.value()["games"].items())
        games.push_back({entry["id"].integer(), entry["name"].text()});
    return games;
}

} // namespace korvana::shell
