#include "app/main_entry.h"
#include "platform/runtime/files.h"
#include "shell/events/load_events.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

#include <fstream>

namespace korvana::test {
namespace {

using Download = shell::BasicAssetsDownloadEventType;
using namespace testing;

/// The first file below `folder` that `isIt` picks.
std::filesystem::path findFile(const std::filesystem::path& folder,
                               const std::function<bool(const std::filesystem::path&)>& isIt) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (isIt(file.path()))
            return file.path();
    return {};
}

/// Each damage is one that a start used to stop at for good.
TEST(StartUp, SetsDamagedDownloadedAssetsAsideAndDownloadsThemAgain) {
    const TempFolder data;
    Journey game({.size = {480, 320}, .data = data.path()});
    game.openLobby();
    const std::filesystem::path assets = runtime::resolve("app-storage:/assets/");

    struct Damage {
        const char* name;
        std::function<bool(const std::filesystem::path&)> isIt;
        std::string_view bytes;
    };
    const auto atlasIn = [](std::string_view part) {
        return [part](const std::filesystem::path& path) {
            return path.extension() == ".png" && path.generic_string().find(part) != std::string::npos &&
                   exists(std::filesystem::path(path).replace_extension(".xml"));
        };
    };
    const Damage damages[] = {
        {"cut game data", [](const auto& path) { return path.filename() == "generic-data.json"; }, R"({"paylines": [)"},
        {"game data that parses and is wrong", [](const auto& path) { return path.filename() == "generic-data.json"; },
         R"({"paylines": 7})"},
        {"a garbled atlas", atlasIn("/shell/"), "\x89PNG\r\n\x1a\n and then nothing of a picture"},
        // The lobby loads its part of the download only when it opens, after the shell has started.
        {"a garbled lobby atlas", atlasIn("/lobby/"), "\x89PNG\r\n\x1a\n and then nothing of a picture"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::filesystem::path file = findFile(assets, damage.isIt);
        ASSERT_FALSE(file.empty());
        std::ofstream(file, std::ios::binary) << damage.bytes;

        game.consoleLines.clear();
        game.restart();
        game.openLobby();
        EXPECT_EQ(game.trace().count(Download::START), 1U);
        EXPECT_THAT(game.consoleLines, Contains(HasSubstr("are damaged")));
        game.takeProblems();
        EXPECT_NE(runtime::readPath(file), damage.bytes);

        game.restart();
        game.openLobby();
        EXPECT_EQ(game.trace().count(Download::START), 0U) << "the new download is sound";
    }
}

} // namespace
} // namespace korvana::test
