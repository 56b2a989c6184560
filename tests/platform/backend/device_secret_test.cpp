/*
 * Checks how a device's secret, and the list of records it has proved, outlive restarts, damage
 * and files of older layouts. Each DeviceSecret built here stands for one start of the program: a
 * test writes through one object, spoils the files in the storage, and looks at what a new object
 * makes of them. The secret lies in two files, either of which can restore the other, and the list
 * in a third. When neither file can tell the secret, the object reports a loss and holds a new
 * value that is not kept until startAnew.
 */
#include "platform/backend/device_secret.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <functional>

namespace korvana::backend {
namespace {

namespace fs = std::filesystem;

/// The files that were set aside in the storage.
std::vector<fs::path> setAside() {
    // Looks at the top of the storage alone, and finds the files in no fixed order, so compare the
    // result as a set or by its size.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(runtime::resolve("app-storage:/")))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

/// Where the secret's digits begin in one of its files.
std::size_t secretAt(const std::string& bytes) {
    // The 10 is the length of the text searched for, from its first quote to the one that opens
    // the digits. The bytes must hold it without blanks, as the files here do.
    return bytes.find(R"("secret":")") + 10;
}

/// One bit changed in the digit at `digit` of a file's secret, or failing that in one after it, such that the file
/// still holds 64 hexadecimal digits.
std::string digitChanged(std::string bytes, std::size_t digit = 0) {
    // Flipping the lowest bit turns '9' into '8' and 'b' into 'c', but 'a' into a backquote and
    // 'f' into 'g', which are no digits, so the search moves on from those two. If nothing fits up
    // to the end, at() throws.
    for (std::size_t at = secretAt(bytes) + digit;; ++at)
        if (const char changed = static_cast<char>(bytes.at(at) ^ 1);
            std::isxdigit(changed) && !std::isupper(changed)) {
            bytes[at] = changed;
            return bytes;
        }
}

// Empties the storage but leaves its folder, so that the next DeviceSecret starts as on a new
// device while the same runtime goes on.
void forgetAll() {
    for (const auto& entry : fs::directory_iterator(runtime::resolve("app-storage:/")))
        fs::remove_all(entry.path());
}

TEST(DeviceSecret, KnowsWhichRecordItProvedLastAcrossStarts) {
    // Provides the storage that "app-storage:/" resolves to, so it has to exist before the first
    // DeviceSecret.
    const test::TestRuntime runtime;
    EXPECT_EQ(DeviceSecret().provedLast(), std::nullopt);
    // Looking at the secret does not store it.
    EXPECT_FALSE(DeviceSecret().isKept());
    // A new device has lost nothing.
    EXPECT_FALSE(DeviceSecret().loss());
    {
        DeviceSecret secret;
        // The keys are out of alphabetical order on purpose of the check below: a sorted list
        // would end in the b key once c is withdrawn, and not in the a key.
        for (const char* key : {"kvbbbbbbbbbb", "kvaaaaaaaaaa", "kvcccccccccc"})
            secret.setProves(key, true);
        secret.setProves("kvaaaaaaaaaa", true);
        secret.setProves("kvcccccccccc", false);
    }
    const DeviceSecret secret;
    EXPECT_EQ(secret.provedLast(), "kvaaaaaaaaaa");
    EXPECT_TRUE(secret.proves("kvbbbbbbbbbb"));
    EXPECT_FALSE(secret.proves("kvcccccccccc"));
}

TEST(DeviceSecret, EveryLayoutThatTheDeviceWroteOpensWithItsSecretAndItsPlayersAndIsNeverWrittenAgain) {
    const test::TestRuntime runtime;
    // Made of one repeated digit, it cannot be mistaken for a secret that the code drew itself.
    const std::string kept(64, 'e');
    const struct {
        const char* layout;
        std::string file;
        std::optional<std::string> provedLast;
    } layouts[] = {
        // The keys sorted, which tells nothing of which was played last.
        {"the first", R"({"proves":["kvaaaaaaaaaa","kvbbbbbbbbbb"],"secret":")" + kept + R"("})", std::nullopt},
        {"in the order of play",
         R"({"order":"last proved last","proves":["kvbbbbbbbbbb","kvaaaaaaaaaa"],"secret":")" + kept + R"("})",
         "kvaaaaaaaaaa"},
    };
    for (const auto& [layout, file, provedLast] : layouts) {
        SCOPED_TRACE(layout);
        // One start takes the players into a list of their own, in their order, which tells that a secret was kept
        // once both of its files are lost.
        forgetAll();
        runtime::writeFile(DeviceSecret::file, file);
        // This start moves the players into their own file. The next one has to give the same
        // answer with the old file gone, from that list and the secret's copy.
        EXPECT_EQ(DeviceSecret().provedLast(), provedLast);
        fs::remove(runtime::resolve(DeviceSecret::file));
        EXPECT_EQ(DeviceSecret().provedLast(), provedLast);
        for (const char* address : {DeviceSecret::file, DeviceSecret::copyFile})
            fs::remove(runtime::resolve(address));
        // An ASSERT, since the next line reads through the optional. The list of players is all
        // that is left, and it is enough to tell a loss from a new device.
        ASSERT_TRUE(DeviceSecret().loss());
        // Both files are gone rather than damaged, so there is nothing to set aside.
        EXPECT_TRUE(DeviceSecret().loss()->damaged.empty());

        // Begins again from the old file, as the first half of the case has used it up.
        forgetAll();
        runtime::writeFile(DeviceSecret::file, file);
        {
            DeviceSecret secret;
            EXPECT_EQ(secret.value(), kept);
            EXPECT_TRUE(secret.isKept());
            EXPECT_TRUE(secret.proves("kvaaaaaaaaaa") && secret.proves("kvbbbbbbbbbb"));
            EXPECT_EQ(secret.provedLast(), provedLast);
            // Its copy is made at once, with the check that the older file lacks.
            const auto copy = nlohmann::json::parse(runtime::readFile(DeviceSecret::copyFile));
            EXPECT_EQ(copy.at("secret"), kept);
            EXPECT_TRUE(copy.contains("check"));
            // The first play recorded after the change of layout, which the start below has to
            // find as the last.
            secret.setProves("kvbbbbbbbbbb", true);
        }
        const DeviceSecret secret;
        EXPECT_EQ(secret.provedLast(), "kvbbbbbbbbbb");
        // A list without an order does not survive a new play: in the first layout the a key is no
        // longer proved, while in the second, whose order is known, it stays in front of b.
        EXPECT_TRUE(secret.proves("kvaaaaaaaaaa") == provedLast.has_value());
        // The old file is still the same byte for byte, even after a play was recorded.
        EXPECT_EQ(runtime::readFile(DeviceSecret::file), file);
        EXPECT_TRUE(setAside().empty());
    }
}

TEST(DeviceSecret, KeepsTheSecretWhenTheListBesideItIsDamaged) {
    const test::TestRuntime runtime;
    // Proving a record also stores the secret, so the next start reads the same one back.
    DeviceSecret().setProves("kvaaaaaaaaaa", true);
    const std::string kept = DeviceSecret().value();
    // Each of these is whole JSON of the wrong shape: a bare text, a list with a number in it,
    // null, and an object.
    for (const char* proves : {R"("kvaaaaaaaaaa")", R"(["kvaaaaaaaaaa", 5])", "null", R"({"kv": 1})"}) {
        SCOPED_TRACE(proves);
        runtime::writeFile(DeviceSecret::proofsFile, std::string(R"({"proves": )") + proves + "}");
        const DeviceSecret secret;
        EXPECT_EQ(secret.value(), kept);
        EXPECT_TRUE(secret.isKept());
        // One wrong entry spoils the entire list: the valid key beside the 5 is not taken either.
        EXPECT_EQ(secret.provedLast(), std::nullopt);
        EXPECT_TRUE(setAside().empty());
    }
    // Here the brackets are missing, so it is no JSON at all. Unlike the lists above, such a file
    // is set aside.
    runtime::writeFile(DeviceSecret::proofsFile, R"({"proves": ["kvaaaaaaaaaa")");
    EXPECT_EQ(DeviceSecret().value(), kept);
    EXPECT_EQ(setAside().size(), 1U);
}

/// What becomes of one of the secret's two files before the next start. A kill leaves each whole or gone, since each
/// is written whole or not at all; the rest is damage.
enum class Left { Whole, CutShort, Garbled, Gone, BlanksThenCut };

TEST(DeviceSecret, IsReadFromEitherFileWhereverItIsWholeAndEachDamagedFileIsMadeAgainFromIt) {
    const test::TestRuntime runtime;
    // CutShort drops the last byte, which leaves all the digits readable. Garbled puts a byte that
    // is no digit in the place of the sixth one, so that this file can no longer tell the secret.
    // BlanksThenCut pushes 60,000 blanks in front of the opening quote and drops the last byte as
    // well. The file has to exist, as it is read first.
    const auto leave = [](const char* address, Left left) {
        const std::string bytes = runtime::readFile(address);
        if (left == Left::CutShort)
            runtime::writeFile(address, bytes.substr(0, bytes.size() - 1));
        else if (left == Left::Garbled)
            runtime::writeFile(address,
                               bytes.substr(0, secretAt(bytes) + 5) + "\xff" + bytes.substr(secretAt(bytes) + 6));
        else if (left == Left::Gone)
            fs::remove(runtime::resolve(address));
        else if (left == Left::BlanksThenCut)
            // Cut before its brace, with more blanks before the secret than a scan that recurses on each survives.
            runtime::writeFile(address, bytes.substr(0, secretAt(bytes) - 1) + std::string(60'000, ' ') +
                                            bytes.substr(secretAt(bytes) - 1, bytes.size() - secretAt(bytes)));
    };
    // The rule behind the third column: the secret is read as long as one of the two files still
    // has all its digits, even if that file is cut short.
    const struct {
        Left file, copy;
        /// Whether the secret is still read.
        bool read;
    } cases[] = {
        {Left::CutShort, Left::Whole, true},      {Left::Garbled, Left::Whole, true},
        {Left::Gone, Left::Whole, true},          {Left::Whole, Left::CutShort, true},
        {Left::Whole, Left::Garbled, true},       {Left::Whole, Left::Gone, true},
        {Left::CutShort, Left::Gone, true},       {Left::Gone, Left::CutShort, true},
        {Left::CutShort, Left::Garbled, true},    {Left::Garbled, Left::Garbled, false},
        {Left::Garbled, Left::Gone, false},       {Left::Gone, Left::Gone, false},
        {Left::BlanksThenCut, Left::Whole, true}, {Left::BlanksThenCut, Left::Gone, true},
    };
    for (const auto& [file, copy, read] : cases) {
        SCOPED_TRACE(testing::Message() << "the file " << static_cast<int>(file) << ", its copy "
                                        << static_cast<int>(copy));
        forgetAll();
        std::string kept;
        {
            DeviceSecret secret;
            secret.setProves("kvaaaaaaaaaa", true);
            kept = secret.value();
        }
        // The first file's bytes serve for both, since the two are written alike.
        const std::string whole = runtime::readFile(DeviceSecret::file);
        leave(DeviceSecret::file, file);
        leave(DeviceSecret::copyFile, copy);
        // A file that is gone leaves nothing to set aside, so it does not count. A cut file beside
        // a garbled one gives 2, a missing one beside a cut one gives 1.
        const auto isDamaged = [](Left left) { return left != Left::Whole && left != Left::Gone; };
        const std::size_t damaged = isDamaged(file) + isDamaged(copy);
        if (read) {
            const DeviceSecret secret;
            EXPECT_EQ(secret.value(), kept);
            EXPECT_EQ(secret.provedLast(), "kvaaaaaaaaaa");
            EXPECT_FALSE(secret.loss());
            // One start was enough to write both files again, also the one that had been missing.
            EXPECT_EQ(runtime::readFile(DeviceSecret::file), whole);
            EXPECT_EQ(runtime::readFile(DeviceSecret::copyFile), whole);
            EXPECT_EQ(setAside().size(), damaged);
            // What follows is for the cases in which the secret is lost.
            continue;
        }
        // Nothing is set aside, nor a new secret kept, before the player has been asked.
        const auto asked = [&] {
            DeviceSecret secret;
            EXPECT_FALSE(secret.isKept());
            // The object still has a value to work with, but a new one that is not on the disk.
            EXPECT_NE(secret.value(), kept);
            EXPECT_TRUE(secret.loss());
            EXPECT_TRUE(setAside().empty());
            return secret;
        };
        // Asked twice, as by two starts: the first must leave everything as it was, so that the
        // second finds the same loss.
        asked();
        DeviceSecret secret = asked();
        // The names must be gathered before startAnew, which ends the loss that holds them.
        std::vector<fs::path> told;
        for (const auto& [address, aside] : secret.loss()->damaged)
            told.push_back(aside);
        EXPECT_EQ(told.size(), damaged);
        // From here on the damaged files lie under the names announced before, and the new secret
        // is stored.
        secret.startAnew();
        EXPECT_THAT(setAside(), testing::UnorderedElementsAreArray(told));
        EXPECT_FALSE(secret.loss());
        // What the lost secret proved is not carried over to the new one.
        EXPECT_FALSE(secret.proves("kvaaaaaaaaaa"));
        const DeviceSecret next;
        EXPECT_EQ(next.value(), secret.value());
        EXPECT_FALSE(next.loss());
        EXPECT_EQ(next.provedLast(), std::nullopt);
    }
}

TEST(DeviceSecret, AFileWhoseSecretHasADigitChangedGivesWayToTheOtherAndFilesThatCannotTellAreALoss) {
    const test::TestRuntime runtime;
    const auto change = [](const char* address, std::size_t digit = 0) {
        runtime::writeFile(address, digitChanged(runtime::readFile(address), digit));
    };
    // Another device's file, whole, with the player that it proves.
    const std::string otherDevice = [] {
        // Runs at once, and reads the file after setProves has written it. The files it leaves
        // behind are cleared by forgetAll at the start of the first case.
        DeviceSecret secret;
        secret.setProves("kvzzzzzzzzzz", true);
        return runtime::readFile(DeviceSecret::file);
    }();
    std::string kept;
    // A function and not a text, because each case draws a new secret. Its layout has no check, so
    // nothing in the file itself can show that a digit was changed.
    const auto lastRelease = [&] {
        return R"({"order":"last proved last","proves":["kvaaaaaaaaaa"],"secret":")" + kept + R"("})";
    };
    const struct {
        const char* damage;
        std::function<void()> apply;
        /// How many files are set aside; none of them when the secret is lost.
        std::size_t setAside;
        // Set where neither file can be preferred: both fail their check, neither has one, or both
        // are whole but disagree.
        bool lost = false;
        /// Lost because each file holds a whole secret, and they differ.
        bool differ = false;
    } cases[] = {
        {"a digit of the file's secret", [&] { change(DeviceSecret::file); }, 1},
        {"a digit of its copy's secret", [&] { change(DeviceSecret::copyFile); }, 1},
        {"a digit of the file's check",
         [&] {
             const std::string bytes = runtime::readFile(DeviceSecret::file);
             // The 9 is the length of the text searched for, so this is the first digit of the
             // check. It becomes '1' if it was '0' and '0' otherwise, so it changes whatever it
             // was. The secret beside it is intact, yet the file counts as damaged.
             const std::size_t at = bytes.find(R"("check":")") + 9;
             runtime::writeFile(DeviceSecret::file,
                                bytes.substr(0, at) + (bytes[at] == '0' ? '1' : '0') + bytes.substr(at + 1));
         },
         1},
        {"the last release's file beside a copy", [&] { runtime::writeFile(DeviceSecret::file, lastRelease()); }, 0},
        {"the last release's file with a digit changed, beside a copy",
         [&] { runtime::writeFile(DeviceSecret::file, digitChanged(lastRelease())); }, 1},
        {"the last release's file, beside a copy with a digit changed",
         [&] {
             // Here the older file wins although it has no check, because the copy has one and
             // fails it.
             runtime::writeFile(DeviceSecret::file, lastRelease());
             change(DeviceSecret::copyFile);
         },
         1},
        {"a digit of each, not the same",
         [&] {
             // The digits are changed far apart, so the two files do not agree on a wrong secret
             // either.
             change(DeviceSecret::file);
             change(DeviceSecret::copyFile, 40);
         },
         0, true},
        // Two files without a check, as an earlier version wrote them.
        {"the last release's file, beside a copy with no check and a digit changed",
         [&] {
             // The two differ in one digit and neither has a check, so nothing tells which is
             // right. That is a loss, but not one of two whole secrets.
             runtime::writeFile(DeviceSecret::file, lastRelease());
             runtime::writeFile(DeviceSecret::copyFile, digitChanged(R"({"secret":")" + kept + R"("})"));
         },
         0, true},
        {"another device's whole file in the first's place",
         [&] { runtime::writeFile(DeviceSecret::file, otherDevice); }, 0, true, true},
        {"a link to another device's whole file in the first's place",
         [&] {
             runtime::writeFile("documents:/restored.json", otherDevice);
             // The file has to go first, since a link cannot be made over an existing one. Read
             // through the link, the other device's secret is as whole as in the case before.
             fs::remove(runtime::resolve(DeviceSecret::file));
             fs::create_symlink(runtime::resolve("documents:/restored.json"), runtime::resolve(DeviceSecret::file));
         },
         0, true, true},
    };
    for (const auto& [damage, apply, asideCount, lost, differ] : cases) {
        SCOPED_TRACE(damage);
        forgetAll();
        {
            DeviceSecret secret;
            secret.setProves("kvaaaaaaaaaa", true);
            // Must be set before apply, because the damage is built from it.
            kept = secret.value();
        }
        apply();
        // Taken after the damage, to show later that a start left the file alone.
        const std::string before = runtime::readFile(DeviceSecret::file);
        if (lost) {
            const std::string copyBefore = runtime::readFile(DeviceSecret::copyFile);
            // The second start has to meet the same loss, which it would not if the first had
            // written anything.
            for (int start = 0; start < 2; ++start) {
                DeviceSecret secret;
                EXPECT_NE(secret.value(), kept);
                EXPECT_FALSE(secret.isKept());
                // An ASSERT, since the next two lines read through the optional.
                ASSERT_TRUE(secret.loss());
                EXPECT_EQ(secret.loss()->damaged.size(), 2U);
                EXPECT_EQ(secret.loss()->differ, differ);
            }
            // Neither is written over nor set aside before the player has been asked.
            EXPECT_EQ(runtime::readFile(DeviceSecret::file), before);
            EXPECT_EQ(runtime::readFile(DeviceSecret::copyFile), copyBefore);
            EXPECT_TRUE(setAside().empty());
            continue;
        }
        {
            const DeviceSecret secret;
            EXPECT_EQ(secret.value(), kept);
            EXPECT_FALSE(secret.loss());
            EXPECT_EQ(secret.provedLast(), "kvaaaaaaaaaa");
            EXPECT_EQ(setAside().size(), asideCount);
        }
        // Mended for good: the next start finds both files whole, with the same secret, and sets nothing more aside.
        const DeviceSecret next;
        // Comes after the block above has ended, so it sees what the mending left on the disk and
        // nothing held in memory.
        EXPECT_EQ(next.value(), kept);
        EXPECT_EQ(setAside().size(), asideCount);
        // True where the older file was intact: it is kept as it is, without a check being added.
        if (before == lastRelease()) {
            EXPECT_EQ(runtime::readFile(DeviceSecret::file), before);
        }
        // Compares the secret alone, as an older file and a new copy differ in their other
        // members.
        for (const char* address : {DeviceSecret::file, DeviceSecret::copyFile})
            EXPECT_EQ(nlohmann::json::parse(runtime::readFile(address)).at("secret"), kept);
    }
}

} // namespace
} // namespace korvana::backend
