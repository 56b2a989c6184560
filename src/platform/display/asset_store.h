#pragma once

#include "platform/base/owner.h"
#include "platform/display/texture.h"
#include "platform/runtime/sound.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::display {

struct Assets;

/// Holds textures, sounds, bitmap fonts and data by name, and loads them from folders.
///
/// An asset's name is its file's without the extension. NAME.png or NAME.jpg is a texture; with NAME.xml beside it
/// (a <TextureAtlas>) it is an atlas of named textures, and with NAME.fnt a bitmap font. NAME.ogg is a sound, NAME.json
/// a data object, and any other NAME.xml or NAME.pex XML text. Each kind has its own names.
/// NAME@2x.png is the texture NAME with twice the pixels to a unit, for a picture that is drawn enlarged; @3x and @4x
/// go likewise.
///
/// Asking for something that is not there reports a missing resource and gives an empty value that does no harm.
class AssetStore {
public:
    AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    ~AssetStore();

    /// Pixels per stage unit of the textures loaded from now on.
    double scaleFactor = 1;
    /// Writes a console line for each file that is loaded.
    bool verbose = false;

    /// How a load keeps a picture that stands alone in its file.
    enum class Pictures {
        /// As the file, until it is first drawn: a picture that is never shown costs little memory.
        AsFiles,
        /// Decoded, and on the GPU when the load ends: no frame decodes or uploads one as it first shows it.
        Decoded,
    };

    /// Queues a file, or a folder with all below it, by its address ("app:/...", "app-storage:/...").
    void enqueue(std::string_view address, Pictures pictures = Pictures::AsFiles);

    /// Loads what is queued, on worker threads. `onProgress` hears ratios below 1 and then, in a later turn and
    /// exactly once, 1: by then the pictures that the load decoded are on the GPU, once the engine has drawn. A file
    /// that cannot be read is reported and passed over. The load ends with `owner`.
    void loadQueue(const Owner& owner, std::function<void(double ratio)> onProgress);

    /// Decodes the pictures whose names begin with one of the prefixes and that keep their files, on worker threads,
    /// and puts them on the GPU over the coming frames, so that the frame that first shows one neither decodes nor
    /// uploads it. Then, in a later turn, calls `done`, which may be empty. It all ends with `owner`, or when the
    /// store is emptied. The pictures stay on the GPU as drawn ones do, until they are released or the store empties.
    /// Before anything has been drawn there is no GPU to fill, and nothing is decoded.
    void prepare(const Owner& owner, const std::vector<std::string>& prefixes, std::function<void()> done = {});
    /// The pictures whose names begin so, and that keep their files, go back to them: the GPU's copy goes, a
    /// preparation still under way for them puts nothing up, and the next showing or preparing decodes them again.
    /// For what shows seldom, once it is no longer shown.
    void release(const std::vector<std::string>& prefixes);

    /// The files, or the folders that could not be listed, that the last load to end passed over. Known when its
    /// `onProgress` hears 1; an owner whose files are damaged may then set them aside.
    const std::vector<std::filesystem::path>& unreadable() const { return unreadable_; }

    /// Empties the store and cancels its loads. Handles that were given out stay good.
    void purge();

    Texture texture(std::string_view name) const;
    bool hasTexture(std::string_view name) const;
    /// All whose names begin so, in name order: the frames of a clip.
    std::vector<Texture> textures(std::string_view prefix) const;

    runtime::SoundHandle sound(std::string_view name) const;
    bool hasSound(std::string_view name) const;
    /// In name order; there may be none.
    std::vector<std::string> soundNames(std::string_view prefix = {}) const;
    /// Null when the sound does not play.
    runtime::SoundChannelHandle playSound(std::string_view name, const runtime::Playback& playback = {}) const;

    /// Good until the end of the turn in which the store is emptied.
    const nlohmann::json& object(std::string_view name) const;
    bool hasObject(std::string_view name) const;

    std::string xml(std::string_view name) const;

    void addTexture(std::string name, Texture texture);
    void addObject(std::string name, nlohmann::json object);

private:
    struct Load;

    void loadGroups(const std::shared_ptr<Load>& load);
    void finish(const std::shared_ptr<Load>& load);

    std::shared_ptr<Assets> assets_;
    std::vector<std::pair<std::string, Pictures>> queue_;
    std::vector<std::filesystem::path> unreadable_;
    Activity loading_;
};

} // namespace korvana::display
