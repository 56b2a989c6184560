/*
 * Turns a module's orders into files by way of the cache. plan gives each product a key made from
 * what goes into it, along with jobs for its parts and a function that assembles them; nothing is
 * painted or recorded yet. make then runs the jobs for what the cache lacks, parts first, and
 * filesOf looks up the finished files. The products hold references to the orders and to this
 * Workshop, so both must stay in place until make is done.
 */
#include "tools/bake/workshop.h"

#include "tools/bake/delivery/delivery.h"
#include "tools/bake/image.h"

#include <fmt/format.h>

#include <algorithm>

namespace korvana::bake {
namespace fs = std::filesystem;
namespace {

/// Part of every key. Raise one when the same order comes to give other bytes.
constexpr int productEdition = 1;
// Goes into the recording's own key, so raising it records all sounds again, while productEdition
// only has files put together anew from the parts at hand.
constexpr int recordingEdition = 2;

/// Large enough for a machine's reels, footer and header to share a page, and so a draw call.
int pageSizeFor(const core::ResolutionVO& resolution) {
    // 1334 by 750 stays at 2048, and 1920 by 1080 gets 4096.
    return resolution.width * resolution.height > 1334 * 800 ? 4096 : 2048;
}

std::string subjectOf(const std::string& module, const std::string& name) {
    return fmt::format("{}, \"{}\"", module, name);
}

// Looks across all the orders but at one kind at a time, so a font may share its name with a
// sound. Frames of different atlases are still textures and need different names.
void requireDistinct(const std::vector<Orders>& all, auto kind) {
    std::set<std::string> names;
    for (const Orders& orders : all)
        for (const auto& order : orders.*kind)
            if (!names.insert(order.name).second)
                throw std::runtime_error(fmt::format("\"{}\" is declared twice", order.name));
}

} // namespace

// Throws on a repeated name before anything is planned.
std::vector<Workshop::Product> Workshop::plan(const std::string& module, const std::vector<Orders>& all,
                                              const core::ResolutionVO& resolution) {
    requireDistinct(all, &Orders::textures);
    requireDistinct(all, &Orders::fonts);
    requireDistinct(all, &Orders::sounds);
    requireDistinct(all, &Orders::data);

    std::vector<Product> products;
    // Runs once the planner has added everything to the key, since the digest seals it. The folder
    // stays out of the key: it decides where files go, not what they hold.
    const auto add = [&](const std::string& folder, Product product) {
        product.folder = folder;
        product.key = digest(fmt::format("{} {}", productEdition, product.key));
        products.push_back(std::move(product));
    };
    const std::string images = imageFolder(resolution);
    // Gathered over all the orders first, because one atlas may take textures from several of
    // them. The map keeps the atlases in the order of their names.
    std::map<std::string, std::vector<const TextureOrder*>> atlases;
    for (const Orders& orders : all) {
        for (const SoundOrder& order : orders.sounds)
            add(soundFolder, planSound(module, order));
        for (const TextureOrder& order : orders.textures)
            if (order.atlas.empty())
                add(images, planImage(module, order));
            else
                atlases[order.atlas].push_back(&order);
        for (const FontOrder& order : orders.fonts)
            add(images, planFont(module, order, pageSizeFor(resolution)));
        // Data has no parts, so make goes straight to packing it. The key contains the text
        // itself, and any edit gives a new product.
        for (const DataOrder& order : orders.data)
            add(dataFolder, {.subject = subjectOf(module, order.name),
                             .key = order.name + " " + order.text,
                             .assemble = [&order](const Path& folder) { writeFile(folder / order.name, order.text); }});
    }
    // Modules share asset stores, so an atlas carries its module's name.
    std::string prefix = "atlas-" + module + "-";
    // A slash in the module's name would otherwise read as a folder in the file name: "a/b" gives
    // "atlas-a-b-".
    std::ranges::replace(prefix, '/', '-');
    for (const auto& [name, orders] : atlases)
        add(images, planAtlas(module, prefix + name, orders, pageSizeFor(resolution)));
    return products;
}

// Adds a drawing to the product's key and its parts, and returns the drawing's own key. The
// callers turn that into a path right away, though the file is there only once the job has run.
// The job refers to the drawing and does not copy it.
std::string Workshop::addDrawing(Product& product, const std::string& subject, const Drawing& drawing) {
    const std::string key = painter_.keyOf(drawing);
    product.key += " " + key;
    product.parts.emplace_back(key, Crew::Job{subject, [this, &drawing] { painter_.paint(drawing); }});
    return key;
}

// The painting is cached as PNG and converted only when the file is assembled. The extension is
// part of the key, so a JPEG and a PNG of one drawing are two products that share a part.
Workshop::Product Workshop::planImage(const std::string& module, const TextureOrder& order) {
    const std::string fileName = order.name + (order.jpeg ? ".jpg" : ".png");
    Product product{.subject = subjectOf(module, order.name), .key = fileName};
    const Path painted = cache_.pathOf(addDrawing(product, product.subject, order.drawing));
    product.assemble = [=, jpeg = order.jpeg](const Path& folder) {
        const std::string png = readFile(painted);
        writeFile(folder / fileName, jpeg ? encodeJpeg(decodePng(png)) : png);
    };
    return product;
}

Workshop::Product Workshop::planAtlas(const std::string& module, const std::string& name,
                                      const std::vector<const TextureOrder*>& orders, int pageSize) {
    Product product{.subject = subjectOf(module, name), .key = fmt::format("{} {}", name, pageSize)};
    std::vector<Sprite> sprites;
    for (const TextureOrder* order : orders) {
        // Frame names go into the key as well as the drawings, since renaming a frame changes the
        // atlas though no picture does.
        product.key += " " + order->name;
        sprites.push_back(
            {order->name, cache_.pathOf(addDrawing(product, subjectOf(module, order->name), order->drawing))});
    }
    // Captures copies, which matters here: the name is a temporary of the caller, and the sprites
    // are local.
    product.assemble = [=](const Path& folder) { writeAtlas(folder, name, sprites, pageSize); };
    return product;
}

// The key lists the metrics, the page size and each glyph's placement, all of which shape the
// output. A further value passed to writeBitmapFont has to be added to it, or old fonts would be
// taken from the cache.
Workshop::Product Workshop::planFont(const std::string& module, const FontOrder& order, int pageSize) {
    const auto [size, lineHeight, baseline] = order.metrics;
    Product product{.subject = subjectOf(module, order.name),
                    .key = fmt::format("{}.fnt {} {} {} {}", order.name, size, lineHeight, baseline, pageSize)};
    std::vector<Glyph> glyphs;
    for (const auto& [glyph, drawing] : order.glyphs) {
        product.key += fmt::format(" {} {} {} {}", glyph.character, glyph.left, glyph.top, glyph.advance);
        // Copies the glyph and sets the file on the copy; the order stays as it is.
        glyphs.emplace_back(glyph).file = cache_.pathOf(addDrawing(product, product.subject, drawing));
    }
    product.assemble = [=, &order](const Path& folder) {
        writeBitmapFont(folder, order.name, order.metrics, glyphs, pageSize);
    };
    return product;
}

// The recording has a key without the order's name, so two sounds with the same recording key are
// recorded once and then written under each name.
Workshop::Product Workshop::planSound(const std::string& module, const SoundOrder& order) {
    const std::string key = fmt::format("{}-{}.ogg", order.key, recordingEdition);
    // Runs after this function has returned, so it holds its own copy of the key. The inner
    // function may use references, as it is needed only during the fetch.
    const auto record = [this, key, &order] {
        cache_.fetch(key, [&](const Path& file) { writeFile(file, encodeVorbis(studio_.record(order.score))); });
    };
    Product product{.subject = subjectOf(module, order.name), .key = order.name + " " + key};
    product.parts.emplace_back(key, Crew::Job{product.subject, record});
    product.assemble = [recording = cache_.pathOf(key), &order](const Path& folder) {
        writeFile(folder / (order.name + ".ogg"), readFile(recording));
    };
    return product;
}

// The products are used through pointers and must stay where they are until this returns.
void Workshop::make(const std::vector<const Product*>& products, Crew& crew, const std::string& title) {
    std::vector<const Product*> missing;
    std::ranges::copy_if(products, std::back_inserter(missing), [&](auto* each) { return !cache_.holds(each->key); });

    // Ordered by digest, which scatters the frames of a clip: side by side they would all wait for the same layer.
    std::map<std::string, Crew::Job> parts;
    // A part that several products need goes into the map once, under the subject of the first.
    // Parts left by an earlier run are skipped.
    for (const Product* product : missing)
        for (const auto& part : product->parts)
            if (!cache_.holds(part.first))
                parts.insert(part);
    std::vector<Crew::Job> jobs;
    for (const auto& part : parts)
        jobs.push_back(part.second);
    // Has to finish before the packing jobs are chosen, as that choice depends on which parts the
    // cache now holds.
    crew.run(jobs, title + ": painting and recording");

    jobs.clear();
    // A product with a part still absent is passed over rather than packed incomplete, and filesOf
    // then returns nothing for the whole set.
    for (const Product* product : missing)
        if (std::ranges::all_of(product->parts, [&](const auto& part) { return cache_.holds(part.first); }))
            jobs.push_back({product->subject, [this, product] { cache_.fetch(product->key, product->assemble); }});
    crew.run(jobs, title + ": packing");
}

std::optional<Files> Workshop::filesOf(const std::vector<Product>& products) const {
    Files files;
    for (const Product& product : products) {
        if (!cache_.holds(product.key))
            return std::nullopt;
        // A product's cache entry is a folder, and each file in it is listed. Folder and file name
        // are joined as they stand, with no separator put between them.
        for (const auto& file : fs::directory_iterator(cache_.pathOf(product.key)))
            files[product.folder + file.path().filename().string()] = file.path();
    }
    return files;
}

} // namespace korvana::bake
