/*
 * Bakes the game's content once for each resolution class. A class goes through fixed stages:
 * recipes give orders, orders are planned into products, products are made, and packages are
 * installed or archived. Each stage hands its jobs to the Crew and is finished before the next one
 * starts. Results are kept in one Batch per module, so a module that fails drops out while the
 * others go on, and a Stamp lets an unchanged class be skipped.
 */
#include "tools/bake/baker.h"

#include "tools/bake/delivery/delivery.h"
#include "tools/bake/sheet.h"
#include "tools/bake/shipping.h"
#include "tools/bake/stamp.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

namespace korvana::bake {
namespace {

/// A module on its way through the baking of one class.
struct Batch {
    std::vector<Path> recipes;
    std::vector<Orders> orders;
    // Recipes of one module may finish at the same time, so the count is atomic. It falls short of
    // the number of recipes when one of them failed.
    std::atomic<std::size_t> recipesRun = 0;
    // Stays empty unless planning succeeded, which is how later stages recognise a failed module.
    std::optional<std::vector<Workshop::Product>> products;
};

using Batches = std::map<std::string, Batch>;

class Baker {
public:
    Baker(const BakeOptions& options, std::ostream& progress)
        : options_(options), progress_(progress), crew_(progress, options.onTerminal) {}

    std::vector<std::string> run() {
        Files fonts;
        // Fonts are installed under the family names that text fields ask for, not under their
        // file names.
        for (const auto& [family, file] : typefaces_.families())
            fonts["fonts/" + family + ".ttf"] = file;
        install(options_.output / "app", {"fonts/"}, fonts);

        for (const core::ResolutionVO& resolution : options_.classes)
            bakeClass(resolution);
        // The sheet gathers drawings from every class, so it is written after the last one, and
        // only if nothing has failed.
        if (!options_.sheet.empty() && crew_.failures().empty())
            writeContactSheet(options_.sheet, sheet_, painter_, typefaces_);
        return crew_.failures();
    }

private:
    void bakeClass(const core::ResolutionVO& resolution) {
        const std::vector<Package> packages = chosenPackages(resolution);
        Stamp stamp(options_, resolution);
        // A sheet needs the drawings themselves, so the recipes are run for it even when the
        // output is up to date.
        if (options_.sheet.empty() && stamp.holds()) {
            progress_ << resolution.identifier << ": nothing has changed\n";
            return;
        }
        // Cleared before any output changes, so a bake that is broken off does not pass for a
        // finished one next time.
        stamp.clear();
        // The crew's failures add up over the classes, so the count is compared to tell whether
        // this class had any of its own.
        const std::size_t failures = crew_.failures().size();
        Batches batches;
        // A module that is in several packages gets a single batch and is baked once.
        for (const Package& package : packages)
            for (const Module& module : package.modules)
                batches[module.name].recipes = recipesOf(options_.content, module.name);

        runRecipes(batches, resolution);
        makeProducts(batches, resolution);
        std::vector<Crew::Job> jobs;
        for (const Package& package : packages)
            jobs.push_back({package.archive.empty() ? package.installedAt : package.archive,
                            [&] { ship(package, batches, resolution, stamp); }});
        crew_.run(jobs);
        if (crew_.failures().size() == failures)
            stamp.write();
        if (!options_.sheet.empty())
            addToSheet(batches);
    }

    // An empty choice means every module.
    bool isChosen(const std::string& module) const {
        return options_.only.empty() || std::ranges::count(options_.only, module) > 0;
    }

    // Picks the packages with at least one chosen module. They keep their other modules too:
    // choosing one module of a package of two still bakes both, since an archive has to be whole.
    std::vector<Package> chosenPackages(const core::ResolutionVO& resolution) const {
        std::vector<Package> packages = delivery_.packages(resolution);
        std::vector<std::string> known;
        for (const Package& package : packages)
            std::ranges::transform(package.modules, std::back_inserter(known), &Module::name);
        // Names are checked against the full list before packages are dropped, so a misspelt one
        // is reported along with the names that exist.
        for (const std::string& name : options_.only)
            if (std::ranges::count(known, name) == 0)
                throw std::runtime_error(fmt::format("no module \"{}\"; there are {}", name, fmt::join(known, ", ")));
        std::erase_if(packages, [&](const Package& package) {
            return std::ranges::none_of(package.modules, [&](const Module& module) { return isChosen(module.name); });
        });
        return packages;
    }

    void runRecipes(Batches& batches, const core::ResolutionVO& resolution) {
        std::vector<Crew::Job> jobs;
        for (auto& entry : batches) {
            Batch& batch = entry.second;
            // Sized before the jobs start, so each job writes to a slot of its own and the orders
            // keep the sequence of the recipes, whichever finishes first.
            batch.orders.resize(batch.recipes.size());
            // Each job copies i, which changes before the job runs; what it takes by reference
            // lasts until the crew is done.
            for (std::size_t i = 0; i < batch.recipes.size(); ++i)
                jobs.push_back({batch.recipes[i].lexically_relative(options_.content), [&, i] {
                                    batch.orders[i] = runRecipe(options_.content, entry.first, batch.recipes[i],
                                                                resolution, typefaces_);
                                    // Reached only if the recipe did not throw.
                                    ++batch.recipesRun;
                                }});
        }
        crew_.run(jobs);
    }

    void makeProducts(Batches& batches, const core::ResolutionVO& resolution) {
        std::vector<Crew::Job> jobs;
        // Modules with a failed recipe are not planned. One without recipes passes, as 0 equals 0.
        for (auto& entry : batches)
            if (Batch& batch = entry.second; batch.recipesRun == batch.recipes.size())
                jobs.push_back(
                    {entry.first, [&] { batch.products = workshop_.plan(entry.first, batch.orders, resolution); }});
        crew_.run(jobs);

        // Planning is finished by now, so the pointers into the batches stay valid while the
        // products of all modules are made together.
        std::vector<const Workshop::Product*> products;
        for (const auto& [name, batch] : batches)
            if (batch.products)
                for (const Workshop::Product& product : *batch.products)
                    products.push_back(&product);
        workshop_.make(products, crew_, std::string(resolution.identifier));
    }

    void ship(const Package& package, const Batches& batches, const core::ResolutionVO& resolution,
              Stamp& stamp) const {
        std::vector<std::string> folders;
        Files files;
        bool whole = true;
        // A module counts as made only if it was planned and the workshop has its files. Otherwise
        // it is left out with its folders, and the package is no longer whole.
        for (const Module& module : package.modules) {
            const auto& products = batches.at(module.name).products;
            const auto made = products ? workshop_.filesOf(*products) : std::nullopt;
            whole = whole && made;
            if (!made)
                continue;
            for (const std::string& folder :
                 {imageFolder(resolution), std::string(soundFolder), std::string(dataFolder)})
                folders.push_back(module.folder + folder);
            for (const auto& [name, source] : *made)
                files[module.folder + name] = source;
        }
        // An installed package takes the modules that succeeded, even if others failed.
        if (!package.installedAt.empty()) {
            install(options_.output / "app" / package.installedAt, folders, files);
            for (const std::string& folder : folders)
                stamp.add(options_.output / "app" / package.installedAt / folder);
        }
        // An archive is written only when complete, so a failure leaves this step out.
        if (!package.archive.empty() && whole) {
            writeArchive(options_.output / "host" / package.archive, folders, files, package.megabytes);
            stamp.add(options_.output / "host" / package.archive);
        }
    }

    void addToSheet(const Batches& batches) {
        // A drawing is added if its name contains any of the wanted texts, or if none are given.
        const auto add = [&](const std::string& name, const std::string& label, const Drawing& drawing) {
            const auto matches = [&](const std::string& text) { return name.find(text) != name.npos; };
            if (options_.match.empty() || std::ranges::any_of(options_.match, matches))
                sheet_.emplace_back(label, drawing);
        };
        // Modules that were baked only because they share a package with a chosen one are kept off
        // the sheet.
        for (const auto& [module, batch] : batches) {
            if (!isChosen(module))
                continue;
            for (const Orders& orders : batch.orders) {
                for (const TextureOrder& texture : orders.textures)
                    add(texture.name, texture.name, texture.drawing);
                // Only a font's first glyph carries its name as a label, while every glyph is
                // matched by that name.
                for (const FontOrder& font : orders.fonts)
                    for (const auto& glyph : font.glyphs)
                        add(font.name, &glyph == &font.glyphs.front() ? font.name : "", glyph.second);
            }
        }
    }

    // Members are built in the order of their declaration. The painter needs the cache and the
    // illustrations, and the workshop needs the cache and the painter, so these must keep their
    // order.
    const BakeOptions& options_;
    std::ostream& progress_;
    const Delivery delivery_{options_.content / "delivery.json"};
    const Typefaces typefaces_{options_.content / "typefaces.json", options_.artPackages};
    const Illustrations illustrations_{options_.artPackages};
    Cache cache_{options_.cache};
    Painter painter_{cache_, illustrations_};
    Workshop workshop_{cache_, painter_};
    Crew crew_;
    std::vector<std::pair<std::string, Drawing>> sheet_;
};

} // namespace

// Returns the failures, so an empty list means success. An error outside the crew's jobs, such as
// an unknown module or an unreadable typeface, ends the run and is returned as the only message.
std::vector<std::string> bakeContent(const BakeOptions& options, std::ostream& progress) {
    try {
        return Baker(options, progress).run();
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

} // namespace korvana::bake
