/*
 * Bakes small recipes in a temporary content folder and checks what comes out: the files for the
 * app, the archives for the host, the progress text and the list of errors. A test writes its
 * sources, calls `bake()`, and then reads the output back with the real formats' own libraries
 * (zip, PNG, XML, Ogg Vorbis). Output and cache outlive a single bake within a test, so a second
 * call shows what is reused, redone or removed. The fixture copies the real library and tables
 * from "content" and reads "node_modules", both relative to the working directory, so the tests
 * must start where those folders are.
 */
#include "core/embedded/configurations.h"
#include "tests/support/runtime/test_runtime.h"
#include "tools/bake/baker.h"
#include "tools/bake/cache.h"
#include "tools/bake/image.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <vorbis/vorbisfile.h>
#include <zip.h>

#include <cmath>
#include <sstream>

namespace korvana::bake {
namespace {

namespace fs = std::filesystem;
using Classes = core::ResolutionTypeConstants;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One call of each kind, so that a comparison of two bakes covers pictures, an animation, a font,
// a synthesized sound with speech, and data.
constexpr auto oneOfEverything = R"(
    bake.buttons("btn-ok", { w = 60, h = 24, text = "OK" })
    bake.clip("obj-frame-", 20, 20, 3, function(t) return art.picture { name = "anchor", x = 10, y = 10, size = 10 + t } end)
    bake.texture("bkg", 40, 30, art.rect { w = 40, h = 30, fill = art.ramp(art.RED) }, { opaque = true })
    bake.font("digits", "01", { size = 12, outline = "#000" })
    bake.sound("jingle", { say = "Hi", { "marimba", "C5:.25 E" } })
    bake.data("numbers.json", { one = 1, list = { 1.5, "two" } })
)";

// Keys are relative to the folder, so bakes into two different places compare equal when their
// files do. Empty folders do not count.
std::map<Path, std::string> filesIn(const Path& folder) {
    std::map<Path, std::string> files;
    for (const auto& file : fs::recursive_directory_iterator(folder))
        if (file.is_regular_file())
            files[file.path().lexically_relative(folder)] = digest(readFile(file));
    return files;
}

// An archive that cannot be opened gives an empty list, which is how a damaged one is told from a
// good one.
std::vector<std::string> entriesOf(const Path& archive) {
    std::vector<std::string> names;
    if (zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr)) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
            names.emplace_back(zip_get_name(zip, i, 0));
        // Discarding closes the archive without writing anything to it.
        zip_discard(zip);
    }
    return names;
}

/// The left channel.
std::vector<float> decode(const Path& file) {
    std::vector<float> samples;
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0)
        return samples;
    float** channels = nullptr;
    // The count is 0 at the end of the stream and negative on an error, and either ends the loop.
    // The decoder owns the buffer and reuses it, so the samples are copied on each round.
    for (long count; (count = ov_read_float(&ogg, &channels, 4096, nullptr)) > 0;)
        samples.insert(samples.end(), channels[0], channels[0] + count);
    ov_clear(&ogg);
    return samples;
}

// The largest distance from zero on either side: of -0.8 and 0.5 it gives 0.8. The range must hold
// at least one sample, since the result of the search is dereferenced.
float peakOf(auto begin, auto end) {
    return std::abs(*std::max_element(begin, end, [](float a, float b) { return std::abs(a) < std::abs(b); }));
}

/// A content folder with the real library and tables, and no recipes.
class BakerTest : public testing::Test {
protected:
    BakerTest() {
        // The copy below does not make parent folders, so "shell" has to exist before its table is
        // copied into it.
        fs::create_directories(options.content / "shell");
        for (const char* name : {"lib", "delivery.json", "typefaces.json", "shell/generic-data.json"})
            fs::copy(Path("content") / name, options.content / name, fs::copy_options::recursive);
    }

    void write(const std::string& file, std::string_view text) { writeFile(options.content / file, text); }

    // Gives the errors, one string each, and none when all went well. The progress text is cleared
    // first, so that a test sees that of the latest bake alone.
    std::vector<std::string> bake() {
        progress.str("");
        return bakeContent(options, progress);
    }

    Path installed(const std::string& file) const { return options.output / "app/assets" / file; }

    test::TempFolder folder;
    // Must stay below `folder`, whose path these initializers use: members are built in the order
    // of their declaration. Tests change the options between bakes.
    BakeOptions options{.content = folder.path() / "content",
                        .artPackages = "node_modules",
                        .output = folder.path() / "baked",
                        .cache = folder.path() / "cache",
                        .classes = {Classes::WH_1280x720}};
    std::ostringstream progress;
};

TEST_F(BakerTest, GivesTheSameBytesFromAnEmptyCache) {
    write("lobby/recipe.lua", oneOfEverything);
    ASSERT_THAT(bake(), IsEmpty());
    // Reads `options.output` at the moment of the call, so the same lambda looks into the second
    // folder once the option has changed.
    const auto baked = [&] { return std::pair(filesIn(options.output / "app"), filesIn(options.output / "host")); };
    const auto first = baked();
    // Without this, two bakes that both wrote nothing would pass as equal.
    ASSERT_TRUE(first.first.contains("assets/lobby/sounds/jingle.ogg"));

    // With a new cache as well as a new output nothing can be carried over, so equal digests mean
    // that painting and recording give the same bytes each time.
    options.output = folder.path() / "again";
    options.cache = folder.path() / "another cache";
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(baked(), first);
}

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    // The color reaches only texture "a", and the drawing only "b", so either can be made to
    // change alone.
    const auto recipe = [](const std::string& color) {
        return "bake.texture('a', 9, 9, art.circle { r = 9, fill = '" + color + "' })\n" +
               "bake.texture('b', 9, 9, bake.template('b.svg'))\n";
    };
    write("lobby/b.svg", "<svg><circle r='${2 + 2}'/></svg>");
    write("lobby/recipe.lua", recipe("#f00") + "bake.data('old.json', { 1 })");
    ASSERT_THAT(bake(), IsEmpty());
    const Path archive = options.output / "host/setup-assets/setup-assets-1280x720.zip";
    // An unchanged bake must leave the archive alone, not write equal bytes again, and the time of
    // writing tells the two apart.
    const auto written = fs::last_write_time(archive);

    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(progress.str(), "wh-1280x720: nothing has changed\n");
    EXPECT_EQ(fs::last_write_time(archive), written);

    // Two things change at once: "a" gets another color, and the line that declared "old.json" is
    // gone. One painting out of one means that "b" was taken from the cache.
    write("lobby/recipe.lua", recipe("#0f0"));
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_THAT(progress.str(), HasSubstr("painting and recording 1/1"));
    EXPECT_FALSE(fs::exists(installed("lobby/data/old.json")));
    EXPECT_THAT(entriesOf(archive), testing::Not(testing::Contains("lobby/data/old.json")));

    // The recipe's text stays the same here. The radius goes from 2 + 2 = 4 to 5 in the drawing
    // alone, so the baker has to notice a file that the recipe merely reads.
    write("lobby/b.svg", "<svg><circle r='5'/></svg>");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_THAT(progress.str(), HasSubstr("painting and recording 1/1"));
}

TEST_F(BakerTest, BakesAgainWhenWhatItReadOrWroteHasChanged) {
    write("lobby/b.svg", "<svg><circle r='4'/></svg>");
    write("lobby/recipe.lua", "bake.texture('b', 9, 9, bake.template('b.svg'), { atlas = false })");
    ASSERT_THAT(bake(), IsEmpty());
    const Path picture = installed("lobby/images/1280x720/b.png");
    const Path archive = options.output / "host/setup-assets/setup-assets-1280x720.zip";
    // Takes the identifier at each call, since a later case switches the class. The comparison is
    // with the whole text, so it holds only for a bake of one class that did nothing.
    const auto unchanged = [&] {
        return progress.str() == std::string(options.classes.front().identifier) + ": nothing has changed\n";
    };
    // The picture at radius 4, kept to show that the one at radius 2 differs.
    const std::string first = readFile(picture);

    // Each case has a name, a change to make, and a check that the next bake dealt with it. The
    // order matters: "a removed recipe" deletes the file that "a new recipe" wrote, and the last
    // two change options that stay changed for what follows.
    const std::tuple<const char*, std::function<void()>, std::function<bool()>> changes[] = {
        {"a drawing", [&] { write("lobby/b.svg", "<svg><circle r='2'/></svg>"); },
         [&] { return readFile(picture) != first; }},
        {"a new recipe", [&] { write("lobby/more.recipe.lua", "bake.data('more.json', { 1 })"); },
         [&] { return fs::exists(installed("lobby/data/more.json")); }},
        {"a removed recipe", [&] { fs::remove(options.content / "lobby/more.recipe.lua"); },
         [&] { return !fs::exists(installed("lobby/data/more.json")); }},
        {"a removed output", [&] { fs::remove(picture); }, [&] { return fs::exists(picture); }},
        {"a stray output", [&] { writeFile(installed("lobby/images/1280x720/stray.png"), "?"); },
         [&] { return !fs::exists(installed("lobby/images/1280x720/stray.png")); }},
        {"a damaged archive", [&] { writeFile(archive, "?"); }, [&] { return !entriesOf(archive).empty(); }},
        {"another class", [&] { options.classes = {Classes::IPHONE_4}; },
         [&] { return progress.str().find("painting and recording 1/1") != std::string::npos; }},
        {"one module", [&] { options.only = {"lobby"}; }, [] { return true; }},
    };
    for (const auto& [change, make, done] : changes) {
        SCOPED_TRACE(change);
        // This bake has to find nothing to do, which shows that the bake after the previous change
        // left a settled state, and that the coming change alone causes the next work.
        ASSERT_THAT(bake(), IsEmpty());
        ASSERT_TRUE(unchanged()) << progress.str();
        make();
        ASSERT_THAT(bake(), IsEmpty());
        EXPECT_FALSE(unchanged());
        EXPECT_TRUE(done());
    }

    // The last case narrowed the bake to one module and another class, so both options are set
    // anew. The first bake brings the two classes up to date, and the second reports each on a
    // line of its own, in the order given.
    options.classes = {Classes::WH_1280x720, Classes::IPHONE_4};
    options.only.clear();
    ASSERT_THAT(bake(), IsEmpty());
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(progress.str(), "wh-1280x720: nothing has changed\niphone-4: nothing has changed\n");

    write("lobby/recipe.lua", "bake.texture('b', 9, 9, bake.template('missing.svg'))");
    // The same error has to come twice: if the failed bake were recorded as finished, the second
    // would say that nothing has changed and give no error.
    EXPECT_THAT(bake(), ElementsAre(HasSubstr("missing.svg")));
    EXPECT_THAT(bake(), ElementsAre(HasSubstr("missing.svg"))) << "a failure is not stamped";
}

TEST_F(BakerTest, NamesABrokenSourceAndBakesTheOtherModules) {
    // A healthy module beside the broken one; its output is looked for in every case below.
    write("shell/recipe.lua", "bake.data('generic-data.json')");
    write("games/farm/broken.svg", "<g>\n${nothing}</g>");
    write("games/farm/cut.json", "{\"a\": ");
    write("games/farm/gamedata.json", "{}");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"\nlocal x = = 1", "games/farm/recipe.lua:2", "unexpected symbol"},
        {"bake.template('broken.svg')", "games/farm/broken.svg:2", "no value"},
        {"bake.json('cut.json')", "games/farm/cut.json", "parse error"},
        {"bake.json('../../../secret.json')", "games/farm/recipe.lua", "outside the content folder"},
        {"bake.data('gamedata.json')", "games/farm/gamedata.json", "reelsCount"},
        {"x = bake.layout('farm').NO_SUCH_KEY", "games/farm/recipe.lua:1", "NO_SUCH_KEY"},
        {"bake.texture('t', 9, 9, '<g>')", "games/farm, \"t\"", "broken SVG"},
        {"bake.texture('t', 9, 9, '<text>A</text>')", "games/farm, \"t\"", "art.text"},
        {"bake.texture('t', 9, 9, art.picture { name = 'parot', size = 9 })", "games/farm, \"t\"", "\"parot\""},
        {"bake.texture('t', 9, 9, '') bake.texture('t', 8, 8, '')", "games/farm", "\"t\" is declared twice"},
        {"bake.texture('../t', 9, 9, '')", "games/farm/recipe.lua", "name of a file"},
        {"bake.sound('s', { { 'harp', 'C4:3 | D' } })", "the score of \"s\"", "bar 1"},
        {"bake.sound('s', { { 'harp', 'r:1' } })", "games/farm, \"s\"", "silent"},
    };
    for (const auto& [recipe, source, reason] : cases) {
        SCOPED_TRACE(recipe);
        // Otherwise the healthy module's file could be left from the case before, and would prove
        // nothing about this one.
        fs::remove_all(options.output);
        write("games/farm/recipe.lua", recipe);
        // The matcher wants exactly one error, so a mistake must neither set off further ones nor
        // be reported for the healthy module too.
        EXPECT_THAT(bake(), ElementsAre(AllOf(HasSubstr(source), HasSubstr(reason))));
        EXPECT_FALSE(fs::exists(options.output / "host/games/farm/farm-1280x720.zip"));
        EXPECT_TRUE(fs::exists(installed("shell/data/generic-data.json")));
    }
}

TEST_F(BakerTest, RefusesAnArchiveThatOutgrowsItsStatedSize) {
    auto table = nlohmann::json::parse(readFile("content/delivery.json"));
    // The real table with its size limit lowered to a flat 1 MB, whatever the resolution. The
    // 1,100,000 characters below are over that whether a megabyte is counted as 1,000,000 or
    // 1,048,576 bytes.
    table["machineMegabytes"] = {{"fixed", 1}, {"perMegapixel", 0}};
    write("delivery.json", table.dump());
    write("games/bees/recipe.lua", "bake.data('big.json', { ('x'):rep(1100000) })");
    EXPECT_THAT(bake(), ElementsAre(AllOf(HasSubstr("bees-1280x720.zip"), HasSubstr("states 1 MB"))));
    EXPECT_FALSE(fs::exists(options.output / "host/games/bees/bees-1280x720.zip"));
}

TEST_F(BakerTest, PutsEverythingWhereTheEmbeddedConfigurationLooks) {
    // One small picture under the same name in each module, kept out of the atlases so that it can
    // be found as "t.png".
    for (const char* module : {"preloader", "shell", "lobby", "games/common", "games/norse_mythology", "bg/norse"})
        write(std::string(module) + "/recipe.lua", "bake.texture('t', 4, 4, '', { atlas = false })");
    options.classes.assign(Classes::ALL.begin(), Classes::ALL.end());
    ASSERT_THAT(bake(), IsEmpty());

    const auto config = nlohmann::json::parse(core::Configurations::AssetsUrlConfig);
    const auto& norse = config["games"]["2"];
    for (const auto& resolution : Classes::ALL) {
        const std::string id(resolution.identifier);
        SCOPED_TRACE(id);
        // The paths a device would have: the app's own files under "app:/assets/", and the entries
        // of the two downloads under the base folder that the configuration unpacks them to.
        std::vector<std::string> onDevice;
        for (const auto& file : filesIn(options.output / "app/assets"))
            onDevice.push_back("app:/assets/" + file.first.string());
        for (const auto& download : {config["basicAssets"], norse})
            for (const auto& entry :
                 entriesOf(options.output.string() + "/host" + download["remote"][id].get<std::string>()))
                onDevice.push_back(download["local"]["baseDir"][id].get<std::string>() + entry);

        // Each configuration entry with the folder between its base folder and its pictures. The
        // game's machine and bonus share one entry and differ only in that folder.
        const std::pair<nlohmann::json, std::string> modules[] = {
            {config["preloader"], ""}, {config["shell"], ""},
            {config["lobby"], ""},     {config["games"]["common"]["main-game"], ""},
            {norse, "main-game/"},     {norse, "bonus/"}};
        for (const auto& [entry, inner] : modules)
            EXPECT_THAT(onDevice, testing::Contains(entry["local"]["baseDir"][id].get<std::string>() + inner +
                                                    entry["local"]["imgRes"][id].get<std::string>() + "t.png"));
        // For this one class the basic assets come with the app; for the others they are read from
        // the storage that downloads go to.
        EXPECT_EQ(config["basicAssets"]["local"]["baseDir"][id],
                  id == "wh-1280x720" ? "app:/assets/" : "app-storage:/assets/");
    }
}

TEST_F(BakerTest, AtlasesKeepATrimmedTexturesPlaceAndStraightAlpha) {
    options.classes = {Classes::IPHONE_4}; // Two pixels to a unit.
    write("preloader/recipe.lua", R"(
        bake.texture("dot", 20, 10, art.rect { x = 5, y = 2, w = 4, h = 3, fill = "#f00", opacity = 0.5 })
        bake.texture("full", 6, 6, art.layer({ w = 8, h = 8, x = -1, y = -1 }, '<circle r="99"/>', { tint = "#00f" })))");
    ASSERT_THAT(bake(), IsEmpty());

    pugi::xml_document xml;
    xml.load_file(installed("preloader/images/960x640/atlas-preloader-main-0.xml").c_str());
    const auto atlas = xml.child("TextureAtlas");
    const Image page =
        decodePng(readFile(installed("preloader/images/960x640") / atlas.attribute("imagePath").value()));
    // Takes coordinates in the untrimmed picture. The frame offsets are zero or negative, so
    // adding them to the place on the page leads from the full picture's corner to the part that
    // was kept.
    const auto pixelOf = [&](const char* name, int x, int y) {
        const auto sub = atlas.find_child_by_attribute("name", name);
        const auto number = [&](const char* attribute) { return sub.attribute(attribute).as_int(); };
        const Pixel pixel = page.at(number("x") + number("frameX") + x, number("y") + number("frameY") + y);
        return std::vector<int>{pixel.red, pixel.green, pixel.blue, pixel.alpha};
    };
    const auto dot = atlas.find_child_by_attribute("name", "dot");
    // At two pixels to a unit the full width of 20 is 40 pixels. The rectangle's 4 units are 8
    // pixels, and the trimmed width of 10 leaves two for a transparent margin.
    EXPECT_EQ(dot.attribute("frameWidth").as_int(), 40);
    EXPECT_EQ(dot.attribute("width").as_int(), 10);
    // The rectangle starts at (5, 2) units, which is pixel (10, 4). Half opacity gives alpha 128
    // while red stays 255; with premultiplied alpha red would have dropped as well. One pixel to
    // the left is still empty.
    EXPECT_THAT(pixelOf("dot", 10, 4), ElementsAre(255, 0, 0, 128));
    EXPECT_THAT(pixelOf("dot", 9, 4), ElementsAre(0, 0, 0, 0));
    // The picture covers pixels 0 to 11 both ways, so (-1, 12) lies just outside its lower left
    // corner.
    EXPECT_THAT(pixelOf("full", -1, 12), ElementsAre(0, 0, 255, 255)) << "the edge is extruded";
}

TEST_F(BakerTest, SoundsAreAudibleUnclippedAndLoopWithoutASeam) {
    // Extremes of loudness and length: a faint flute, a boosted brass and drum mix, a single very
    // short click, speech, and a loop whose one note comes at its end.
    write("lobby/recipe.lua", R"(
        bake.sound("quiet", { { "flute", "C5:2", velocity = 15, volume = 0.1 } })
        bake.sound("loud", { gain = 12, { "brass", "(![C7]:.5)x4", volume = 1.6 }, { "drums", "(!kick+crash+snare:.5)x4" } })
        bake.sound("click", { tempo = 900, { "drums", "claves" } })
        bake.sound("voice", { say = "Well done" })
        bake.sound("loop", { tempo = 120, loop = true, { "strings", "r:3 C4:1" } }))");
    ASSERT_THAT(bake(), IsEmpty());
    for (const std::string name : {"quiet", "loud", "click", "voice", "loop"}) {
        const auto samples = decode(installed("lobby/sounds/" + name + ".ogg"));
        ASSERT_FALSE(samples.empty()) << name;
        // Decoded samples are floats that may go beyond 1, so a mix that is too loud shows here.
        // The lower bound catches a sound that is too faint to hear.
        EXPECT_THAT(peakOf(samples.begin(), samples.end()), AllOf(testing::Gt(0.1), testing::Lt(1.0))) << name;
    }
    const auto loop = decode(installed("lobby/sounds/loop.ogg"));
    // Three beats of rest and one of C4 at 120 beats a minute last 2 seconds, at 44100 samples
    // each. A tail added after the last beat would make the file longer and leave a gap in the
    // loop.
    ASSERT_EQ(loop.size(), 2 * 44100u);
    // The loop opens with a rest, so any sound in its first 1000 samples, about 23 ms, is the
    // note's tail wrapped round. It must reach a third of the level at the end.
    EXPECT_GT(peakOf(loop.begin(), loop.begin() + 1000), peakOf(loop.end() - 1000, loop.end()) / 3)
        << "the last note rings on into the start";
}

} // namespace
} // namespace korvana::bake
