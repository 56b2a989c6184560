/*
 * Reads the command line, settles which resolution classes to bake and hands everything to
 * bakeContent(). The default paths follow from the program's own place on disk, not from the
 * current folder. Classes come from names, window sizes or the desktop's size, and a bad name or
 * size ends the run before any baking. Failures in baking are printed and give exit code 1.
 */
#include "platform/runtime/window.h"
#include "tools/bake/baker.h"

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <unistd.h>

#include <iostream>

namespace {

using namespace korvana;

core::ResolutionVO classOfSize(const std::string& size, bool isiOS) {
    int width = 0, height = 0;
    // Catches trailing text: "1280x720p" fills three fields instead of two and is refused. The
    // limit of five characters a number keeps both within int.
    char rest = 0;
    if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || width <= 0 || height <= 0)
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, such as 1280x720, not \"" + size + "\"");
    return core::chooseScreen({double(width), double(height), isiOS}).resolution;
}

core::ResolutionVO classNamed(const std::string& name) {
    if (const auto* found = core::findResolution(name))
        return *found;
    std::string known;
    for (const auto& each : core::ResolutionTypeConstants::ALL)
        known.append(" ").append(each.identifier);
    throw std::invalid_argument("no resolution class \"" + name + "\"; there are" + known);
}

/// Rendering takes and frees whole images all the time. Handing each back to the system and faulting it in again
/// would take as long as the drawing.
void keepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    // Blocks below this size come from the heap instead of a mapping of their own; a 2048x1536
    // image at four bytes a pixel takes 12 MB.
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    // Free memory at the top of the heap is kept until it passes 256 MB, and the heap grows by 64
    // MB more than was asked for.
    mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
    mallopt(M_TOP_PAD, 64 * megabyte);
}

} // namespace

int main(int argc, char** argv) try {
    keepFreedMemory();
    // The program lies in build/<preset>/.
    const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    // These values stand unless an option overwrites them, since the parser writes into the same
    // fields. onTerminal tests standard output because the progress goes there.
    bake::BakeOptions options{.content = build.parent_path() / "content",
                              .artPackages = build.parent_path() / "node_modules",
                              .output = build / "baked",
                              .cache = build / "bake-cache",
                              .onTerminal = isatty(STDOUT_FILENO) != 0};
    std::vector<std::string> sizes, classes;
    std::string platform = "android";
    bool all = false, fullscreen = false;

    CLI::App app("Turns content/ into the game's asset folders and archives. See docs/content.md.", "korvana-bake");
    app.add_option("--size", sizes, "Bake the class of a window of this size (default 1280x720)")->type_name("WxH");
    app.add_flag("--fullscreen", fullscreen, "Bake the class of this desktop's size in place of --size");
    app.add_option("--platform", platform, "The platform that --size is for")->check(CLI::IsMember({"android", "ios"}));
    app.add_option("--class", classes, "Bake this resolution class, such as ipad-hd or wh-1280x720");
    app.add_flag("--all", all, "Bake all fifteen classes");
    app.add_option("--only", options.only, "Bake only this module, such as games/pirates, and what shares its archive");
    app.add_option("--sheet", options.sheet, "Also write a contact sheet of the textures")->type_name("FILE.png");
    app.add_option("--match", options.match, "Put only textures whose name contains this on the sheet");
    app.add_option("--content", options.content, "The sources (default content)");
    app.add_option("--output", options.output, "Where app/ and host/ go (default build/baked)");
    app.add_option("--cache", options.cache, "The cache (default build/bake-cache)")->envname("KORVANA_BAKE_CACHE");
    CLI11_PARSE(app, argc, argv);

    // The desktop's size replaces any given with --size, while classes given by name stay.
    if (fullscreen) {
        const auto [width, height] = runtime::desktopSize();
        sizes = {std::to_string(width) + "x" + std::to_string(height)};
    }
    // The default size applies only when neither a size nor a class was given, so --class alone
    // bakes just what it names.
    if (sizes.empty() && classes.empty())
        sizes.emplace_back("1280x720");
    for (const std::string& name : classes)
        options.classes.push_back(classNamed(name));
    // --all replaces the classes collected so far, while sizes add to the named ones. Names are
    // looked up first, so a wrong --class fails even together with --all.
    if (all)
        options.classes.assign(core::ResolutionTypeConstants::ALL.begin(), core::ResolutionTypeConstants::ALL.end());
    else
        for (const std::string& size : sizes)
            options.classes.push_back(classOfSize(size, platform == "ios"));

    const auto failures = bake::bakeContent(options, std::cout);
    for (const std::string& failure : failures)
        std::cerr << "korvana-bake: " << failure << '\n';
    return failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "korvana-bake: " << error.what() << '\n';
    return 1;
}
