/*
 * Reads files into maps by name and hands out what they hold. A load goes through three stages
 * that share one Load record: loadQueue lists the queued paths in one job, loadGroups reads each
 * group in a job of its own, and finish moves the results into the store and queues the uploads.
 * Pictures kept as files can be decoded ahead by prepare and sent back by release. Both loads and
 * preparations run under `loading_`, so purge stops them together.
 */
#include "platform/display/asset_store.h"

#include "platform/base/diagnostics.h"
#include "platform/base/turn.h"
#include "platform/display/asset_files.h"
#include "platform/display/render/texture_page.h"
#include "platform/display/render/upload_queue.h"
#include "platform/display/text/font.h"
#include "platform/runtime/files.h"
#include "platform/runtime/work.h"

#include <nlohmann/json.hpp>

#include <ranges>
#include <set>

namespace korvana::display {
namespace {

// Returns a copy of the stored value, which for a data object is one more share in it. A missing
// name is reported under `kind` and gives a value-initialised T, such as a null pointer or an
// empty string.
template <class T>
T lookUp(const Assets::ByName<T>& assets, std::string_view kind, std::string_view name) {
    if (const auto found = assets.find(name); found != assets.end())
        return found->second;
    reportMissingResource(kind, name);
    return {};
}

// Names that share a prefix lie side by side in a sorted map. Among "jump", "run_1", "run_2" and
// "walk", the prefix "run_" starts at "run_1" and stops at "walk"; an empty prefix takes in
// everything. The view is lazy, so the map must not change, nor the prefix's text go away, while
// it is in use.
template <class T>
auto withPrefix(const Assets::ByName<T>& assets, std::string_view prefix) {
    return std::ranges::subrange(assets.lower_bound(prefix), assets.end()) |
           std::views::take_while([prefix](const auto& entry) { return entry.first.starts_with(prefix); });
}

/// The pages of the textures that do not wait as files, each once: the parts of an atlas share theirs.
std::vector<std::weak_ptr<TexturePage>> pagesToUpload(const std::vector<Texture>& textures) {
    std::vector<std::weak_ptr<TexturePage>> pages;
    // Raw pointers are enough to tell pages apart, since the textures passed in keep them alive
    // during the call.
    std::set<const TexturePage*> seen;
    for (const Texture& texture : textures) {
        if (!texture)
            continue;
        const std::shared_ptr<TexturePage>& page = texture.cut()->page;
        if (!page->holdsFile() && seen.insert(page.get()).second)
            pages.push_back(page);
    }
    return pages;
}

// Replaces entries of the same name. The values are moved out of `source`, so whatever else needs
// them has to read them first.
template <class T>
void overwrite(Assets::ByName<T>& target, Assets::ByName<T>& source) {
    for (auto& [name, asset] : source)
        target[name] = std::move(asset);
}

} // namespace

// What one load carries from stage to stage. Its jobs and callbacks hold it by shared pointer, so
// it lasts until the last of them is gone.
struct AssetStore::Load {
    Lifetime caller;
    std::function<void(double)> onProgress;
    double scale;
    std::vector<std::pair<FileGroup, Pictures>> groups;
    /// One for each group. They enter the store together and in order, so that of two with one name the later wins.
    std::vector<Assets> results;
    std::vector<std::filesystem::path> unreadable;
    // Groups whose jobs have come back, failed ones included; without those the count would never
    // reach the end.
    std::size_t done = 0;
};

AssetStore::AssetStore() : assets_(make<Assets>()) {}
AssetStore::~AssetStore() = default;

// The address is resolved only when loadQueue runs.
void AssetStore::enqueue(std::string_view address, Pictures pictures) {
    queue_.emplace_back(address, pictures);
}

void AssetStore::loadQueue(const Owner& owner, std::function<void(double)> onProgress) {
    // The scale is taken now, so a later change of `scaleFactor` leaves this load alone.
    const auto load = std::make_shared<Load>(Load{owner.lifetime(), std::move(onProgress), scaleFactor});
    std::vector<std::pair<std::filesystem::path, Pictures>> paths;
    // The queue is emptied at once: what is enqueued from here on belongs to the next load.
    for (const auto& [address, pictures] : std::exchange(queue_, {}))
        paths.emplace_back(runtime::resolve(address), pictures);

    const auto list = [load, paths](runtime::Job&) {
        for (const auto& [path, pictures] : paths)
            for (FileGroup& group : listAssetFiles(path))
                load->groups.emplace_back(std::move(group), pictures);
    };
    runtime::attempt(loading_, {.run = list}, [this, load, paths](const std::optional<runtime::Failure>& failure) {
        // A failed listing does not end the load. It goes on with the groups that were found
        // before the failure, and the owner still hears 1.
        if (failure) {
            reportMissingResource("asset folder", failure->message);
            for (const auto& [path, pictures] : paths)
                load->unreadable.push_back(path);
        }
        loadGroups(load);
    });
}

void AssetStore::loadGroups(const std::shared_ptr<Load>& load) {
    // With no groups there is no job whose callback could end the load, so it ends here, and the
    // loop below has nothing to do.
    if (load->groups.empty())
        finish(load);
    // Sized before any job starts, so that each worker writes to its own element and the vector
    // never moves under them.
    load->results.resize(load->groups.size());
    for (std::size_t index = 0; index < load->groups.size(); ++index) {
        const auto read = [load, index](runtime::Job& job) {
            if (!job.cancelled() && load->caller.alive())
                load->results[index] = readAssetFiles(load->groups[index].first, load->scale,
                                                      load->groups[index].second == Pictures::Decoded);
        };
        runtime::attempt(loading_, {.run = read}, [this, load, index](const std::optional<runtime::Failure>& failure) {
            const std::filesystem::path& first = load->groups[index].first.front();
            const std::string file = first.filename().string();
            if (failure) {
                reportMissingResource("asset", file + " (" + failure->message + ")");
                load->unreadable.push_back(first);
            } else if (verbose)
                console("[AssetStore] Loaded " + file);

            // With four groups the owner hears 0.25, 0.5 and 0.75. The last group goes to finish
            // instead, which reports 1 after the uploads.
            if (++load->done == load->groups.size())
                finish(load);
            else if (load->caller.alive())
                load->onProgress(static_cast<double>(load->done) / static_cast<double>(load->groups.size()));
        });
    }
}

// Nothing enters the store if the caller is gone. Otherwise the results go in by group order, not
// in the order the workers were done.
void AssetStore::finish(const std::shared_ptr<Load>& load) {
    if (!load->caller.alive())
        return;
    std::vector<Texture> textures;
    for (Assets& result : std::exchange(load->results, {})) {
        // Fonts are registered and textures gathered here because the overwrites below move them
        // away.
        for (const auto& [name, font] : result.fonts)
            registerBitmapFont(name, font);
        for (const auto& [name, texture] : result.textures)
            textures.push_back(texture);
        overwrite(assets_->textures, result.textures);
        overwrite(assets_->sounds, result.sounds);
        overwrite(assets_->fonts, result.fonts);
        overwrite(assets_->objects, result.objects);
        overwrite(assets_->xml, result.xml);
    }
    // Set before the upload is queued, so that the list is in place when `onProgress` hears 1.
    unreadable_ = std::move(load->unreadable);
    // What waits as a file is decoded when it is first drawn, or prepared, and goes up then.
    UploadQueue::shared().push(pagesToUpload(textures), loading_.guard([load] {
        if (load->caller.alive())
            load->onProgress(1);
    }));
}

void AssetStore::prepare(const Owner& owner, const std::vector<std::string>& prefixes, std::function<void()> done) {
    std::vector<std::shared_ptr<TexturePage>> pages;
    // With no GPU to fill, pictures decoded ahead would only wait in memory for a first drawing that may never come.
    for (const std::string& prefix : UploadQueue::shared().isOpen() ? prefixes : std::vector<std::string>()) {
        for (const auto& [name, texture] : withPrefix(assets_->textures, prefix)) {
            const std::shared_ptr<TexturePage>& page = texture.cut()->page;
            // Overlapping prefixes, or several textures on one page, would otherwise have the same
            // page decoded twice.
            if (page->holdsFile() && std::ranges::find(pages, page) == pages.end())
                pages.push_back(page);
        }
    }
    struct Preparation {
        Lifetime caller;
        std::function<void()> done;
        std::size_t left = 0;
    };
    // The count starts at no less than 1, because the empty job submitted when there are no pages
    // also counts down once.
    const auto preparation = std::make_shared<Preparation>(
        Preparation{owner.lifetime(), std::move(done), std::max<std::size_t>(pages.size(), 1)});
    // Each picture goes up as soon as it is decoded, so that the first frames of a clip are not kept for the last.
    const auto uploaded = [preparation] {
        // Runs once for each page, whatever became of it; with three pages the third call is the
        // one that reaches `done`.
        if (--preparation->left == 0 && preparation->caller.alive() && preparation->done)
            preparation->done();
    };
    if (pages.empty()) {
        // Nothing to decode: the answer still comes in a later turn.
        runtime::submit(loading_, {.run = [](runtime::Job&) {}, .done = uploaded});
        return;
    }
    for (const std::shared_ptr<TexturePage>& page : pages) {
        // The worker decodes the page's file by a handle of its own; the page takes the pixels on the game's thread,
        // unless it has been drawn, and so decoded, or released in the meantime: a released picture stays a file.
        const auto decoded = std::make_shared<Bitmap>();
        const TexturePage::FileWait wait = page->waitingFile();
        const auto decode = [decoded, file = wait.file, caller = preparation->caller](runtime::Job& job) {
            if (!job.cancelled() && caller.alive())
                *decoded = Bitmap::decode(*file);
        };
        // Holds the page weakly, so that a preparation does not keep alive a picture that nobody
        // else has. Each early way out still counts the page, or `done` would never be called.
        // takeDecoded is asked last because it is given the pixels.
        const auto take = [this, decoded, wait, weak = std::weak_ptr(page), uploaded, caller = preparation->caller] {
            const auto page = weak.lock();
            if (!page || decoded->pixels.empty() || !caller.alive() || !page->takeDecoded(wait, std::move(*decoded)))
                return uploaded();
            UploadQueue::shared().push({page}, loading_.guard(uploaded));
        };
        runtime::submit(loading_, {.run = decode, .done = take});
    }
}

// Touches every texture with the prefix and leaves its entry in the store, so the name can still
// be looked up.
void AssetStore::release(const std::vector<std::string>& prefixes) {
    for (const std::string& prefix : prefixes) {
        for (const auto& [name, texture] : withPrefix(assets_->textures, prefix))
            texture.cut()->page->backToFile();
    }
}

// Loads are cancelled first, so that none of them fills the new, empty maps. The old ones are
// replaced, not cleared. `scaleFactor` and `verbose` keep their values.
void AssetStore::purge() {
    loading_.cancel();
    queue_.clear();
    unreadable_.clear();
    assets_ = make<Assets>();
}

Texture AssetStore::texture(std::string_view name) const {
    return lookUp(assets_->textures, "texture", name);
}

bool AssetStore::hasTexture(std::string_view name) const {
    return assets_->textures.contains(name);
}

std::vector<Texture> AssetStore::textures(std::string_view prefix) const {
    std::vector<Texture> found;
    // Name order is text order: "run_10" comes before "run_2", so frame numbers need leading
    // zeros.
    for (const auto& [name, texture] : withPrefix(assets_->textures, prefix))
        found.push_back(texture);
    if (found.empty())
        reportMissingResource("texture", std::string(prefix) + "*");
    return found;
}

runtime::SoundHandle AssetStore::sound(std::string_view name) const {
    return lookUp(assets_->sounds, "sound", name);
}

bool AssetStore::hasSound(std::string_view name) const {
    return assets_->sounds.contains(name);
}

std::vector<std::string> AssetStore::soundNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : withPrefix(assets_->sounds, prefix))
        names.push_back(name);
    return names;
}

runtime::SoundChannelHandle AssetStore::playSound(std::string_view name, const runtime::Playback& playback) const {
    return runtime::playSound(sound(name), playback);
}

// The reference outlives `found` because the store keeps its own share in the object. A missing
// name gives one shared null value.
const nlohmann::json& AssetStore::object(std::string_view name) const {
    static const nlohmann::json nothing;
    const auto found = lookUp(assets_->objects, "data object", name);
    return found ? *found : nothing;
}

bool AssetStore::hasObject(std::string_view name) const {
    return assets_->objects.contains(name);
}

std::string AssetStore::xml(std::string_view name) const {
    return lookUp(assets_->xml, "XML file", name);
}

// Replaces a texture of the same name. Unlike a load, it queues no upload.
void AssetStore::addTexture(std::string name, Texture texture) {
    assets_->textures[std::move(name)] = std::move(texture);
}

void AssetStore::addObject(std::string name, nlohmann::json object) {
    assets_->objects[std::move(name)] = std::make_shared<nlohmann::json>(std::move(object));
}

} // namespace korvana::display
