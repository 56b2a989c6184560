/*
 * Runs the built programs as child processes through a shell and judges them by exit status and
 * output. The cases cover wrong options and commands, damaged files of records, and a script that
 * the driver plays to its end. Every run goes through Programs::run, which gives it an empty
 * environment and the test's own home folder, so files that a test writes there can be named by
 * relative paths.
 */
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "service/record_store.h"
#include "tests/support/process/child_process.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace korvana::test {
namespace {

using testing::HasSubstr;

// GoogleTest makes a new fixture for each test, so no test sees another's home folder.
struct Programs : testing::Test {
    /// Runs a shell line in a fresh home folder, without a display, and gives its status and all that it printed.
    std::pair<int, std::string> run(const std::string& line) const {
        // env -i drops the caller's variables, a display among them, and -C makes home the working
        // directory. PATH holds only the programs' folder, so apart from them a line can use just
        // what the shell has built in, such as echo and printf.
        ChildProcess shell({"/usr/bin/env", "-i", "-C", home.path(), "HOME=" + home.path().string(),
                            "XDG_RUNTIME_DIR=" + home.path().string(), "PATH=" + runtime::executableFolder().string(),
                            "/bin/sh", "-c", line});
        // Reading to the end comes before waiting: a child that fills the pipe would otherwise
        // block and never exit.
        std::string output = shell.readToEnd();
        return {shell.wait(), output};
    }

    TempFolder home;
};

TEST_F(Programs, ThatCannotGoOnEndWithOneClearLine) {
    // A plain file cannot have anything below it, which is what makes file/below impossible to
    // write.
    home.write("file", "");
    home.write("settings.json", R"({"serviceURL": "x"})");
    const std::pair<const char*, const char*> cases[] = {
        {"korvana-rovuv --colour", "--colour"},
        {"korvana-rovuv --size 1280", "WIDTHxHEIGHT"},
        {"korvana-rovuv --platform palm", "android"},
        {"korvana-rovuv --platform ios", "1136"},
        {"korvana-rovuv --data file/below", "file/below cannot be written"},
        {"korvana-rovuv --settings nowhere.json", "nowhere.json cannot be read"},
        {"korvana-rovuv --settings settings.json", "serviceURL"},
        {"korvana-rovuv", "No display"},
        {"SDL_VIDEODRIVER=dummy korvana-rovuv", "OpenGL ES context"},
        {"printf '# comment\\n\\njump\\n' | korvana-drive", "line 3, jump: there is no such command"},
        {"echo tap | korvana-drive", R"(write "tap NAME" or "tap X Y")"},
        {"echo tap btn-none | korvana-drive", "btn-none"},
        {"echo wait soon | korvana-drive", "\"soon\" is not a number"},
        {"echo stops 1,2 | korvana-drive", "5 stops"},
        {"echo until NEVER | korvana-drive", "120 s in vain for NEVER"},
    };
    for (const auto& [line, words] : cases) {
        SCOPED_TRACE(line);
        const auto [status, output] = run(line);
        EXPECT_GT(status, 0);
        EXPECT_THAT(output, HasSubstr(words));
        // Exactly one line break means that no log line or second message comes with the error.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

/// Where a file of records keeps its rows, and the index of their keys.
struct RecordPages {
    std::size_t size;
    // SQLite numbers pages from 1, so page n starts at (n - 1) * size.
    std::size_t table, index;
};

/// Writes a file of records that holds one player.
RecordPages writeOnePlayer(const std::filesystem::path& file) {
    const auto database = service::openSqlite(file);
    service::RecordStore(*database).create({.playerId = "kvplayer0000", .secretHash = "proof"}, {});
    std::vector<double> numbers;
    database->use([&](service::SqlConnection& connection) {
        // The results are read back by position: page size, table, index. SQLite stores no SQL
        // text for an index that it makes itself for a key, and the last query finds the index by
        // that.
        for (const char* query :
             {"PRAGMA page_size", R"(SELECT rootpage FROM sqlite_master WHERE name = 'PlayerObjects')",
              R"(SELECT rootpage FROM sqlite_master WHERE tbl_name = 'PlayerObjects' AND sql IS NULL)"})
            numbers.push_back(std::get<double>(connection.run(query, {}).value().front()));
    });
    return {static_cast<std::size_t>(numbers[0]), static_cast<std::size_t>(numbers[1]),
            static_cast<std::size_t>(numbers[2])};
}

void overwrite(const std::filesystem::path& file, std::size_t offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the rest of the file, where writing alone would
    // empty it. The file must already exist.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(Programs, RefuseRecordsWithADamagedPageAndLeaveThemAsTheyAre) {
    const std::filesystem::path index = home.path() / "index/records.sqlite";
    const std::filesystem::path data = home.path() / "data/records.sqlite";
    for (const auto& file : {index, data}) {
        std::filesystem::create_directories(file.parent_path());
        const RecordPages pages = writeOnePlayer(file);
        if (file == index) {
            // A well-formed page of an index that has no entries: every key looks free.
            std::string empty(pages.size, '\0');
            // This marks a leaf page of an index. The count of entries stays zero, and the two
            // bytes from 5 on, high byte first, say where content starts: for pages of 4096 bytes
            // 0x10 and 0x00, the very end of the page.
            empty[0] = 0x0a;
            empty[5] = static_cast<char>(pages.size >> 8);
            overwrite(file, (pages.index - 1) * pages.size, empty);
        } else {
            // The end of a page holds its rows.
            overwrite(file, pages.table * pages.size - 40, std::string(40, '\xff'));
        }
        // Taken after the damage and before the run, so the comparison below shows whether the
        // game wrote to the file.
        const std::string damaged = runtime::readPath(file);
        SCOPED_TRACE(file);

        const auto [status, output] =
            run("printf 'open lobby\\nstate\\n' | korvana-drive --data " + file.parent_path().filename().string());
        // The game asks the player how to go on, and the driver stops there with what it says. The log has the cause.
        EXPECT_GT(status, 0);
        // The search starts before the final line break, so it finds the one that ends the line
        // above: "a\nb\n" gives "b\n". With a single line nothing is found, and npos + 1 wraps to
        // 0, which keeps the whole output.
        const std::string lastLine = output.substr(output.rfind('\n', output.size() - 2) + 1);
        EXPECT_THAT(lastLine, testing::AllOf(HasSubstr("bkg-popup-records-damaged"),
                                             HasSubstr("there is no earlier save to go back to.")));
        EXPECT_THAT(output, HasSubstr("records.sqlite: the file is damaged ("));
        EXPECT_EQ(runtime::readPath(file), damaged);
    }
    // Here even the header is wrong, so SQLite does not take the file for a database at all.
    home.write("noDatabase/records.sqlite", std::string(4096, 'x'));
    const auto [status, output] = run("echo open lobby | korvana-drive --data noDatabase");
    EXPECT_THAT(output, HasSubstr("records.sqlite: the file is damaged (file is not a database)"));
    EXPECT_THAT(output, HasSubstr("there is no earlier save to go back to."));
}

TEST_F(Programs, TheDriverPlaysAScript) {
    // The script also holds a remark after a command, which must not become part of the button's
    // name.
    home.write("script",
               "open lobby\ntap btn-settings # and then\nuntil ModuleEventType.GAME_PAUSE_REQ\ntree\nstate\n");
    const auto [status, output] = run("korvana-drive --size 480x320 --trace < script");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("\tBasicAssetsDownloadEventType.PROGRESS\t1\n"));
    EXPECT_THAT(output, HasSubstr("bkg-settings"));
    EXPECT_THAT(output,
                testing::ContainsRegex(R"(\{"balance": [1-9][0-9]*, "record": \{"balance": [1-9][0-9]*, "xp": 0\}\})"));
}

} // namespace
} // namespace korvana::test
