#pragma once

#include "platform/display/bitmap.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace korvana::display {

/// One GPU texture. What is written to it waits in memory until it goes up, and is dropped then: pixels, or the
/// bytes of a picture's file, which are decoded only then, so that a picture that is never drawn costs its file alone.
/// A picture that keeps its file may be decoded ahead, off the game's thread, and may go back to its file once it is
/// no longer shown. For the game's thread only, as its content is handed to a worker by copy.
class TexturePage {
public:
    /// A PNG or JPEG file that decodes without fault.
    using File = std::shared_ptr<const std::string>;

    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
        /// In place of the bitmap.
        File encoded;
        /// The bitmap's rows, from the top, that are on the GPU already: a large one goes up in bands.
        int rowsUp = 0;
    };

    /// A wait as a file: the file, and which of the page's waits as it this is. Null when the page waits as no file.
    struct FileWait {
        File file;
        int returns = 0;
    };

    /// A page whose content is undefined wherever nothing is written. The name is the picture's, for diagnostics.
    TexturePage(int pageWidth, int pageHeight, std::string pageName = {})
        : width(pageWidth),
          height(pageHeight),
          name(std::move(pageName)),
          textureWidth(textureSide(pageWidth)),
          textureHeight(textureSide(pageHeight)) {}
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage() { forgetTexture(); }

    const int width;
    const int height;
    const std::string name;
    /// The size of its texture on the GPU. A driver may compile its drawing anew for a texture whose side is a power of
    /// two, so such a side gets one texel more, a copy of its edge: every page is sampled alike, and the few states of
    /// drawing that there are can all be made ready before play.
    const int textureWidth;
    const int textureHeight;

    static constexpr int textureSide(int side) {
        while (std::has_single_bit(static_cast<unsigned>(side)))
            ++side;
        return side;
    }

    void write(int x, int y, Bitmap bitmap) { pending_.push_back({x, y, std::move(bitmap), {}, 0}); }
    /// The whole page as a file. The page keeps it, so that it can go back to it.
    void writeFile(std::string bytes) {
        file_ = std::make_shared<const std::string>(std::move(bytes));
        pending_.push_back({0, 0, {}, file_, 0});
    }
    /// Whether something written waits as a file, to be decoded when the page is first drawn.
    bool holdsFile() const {
        return std::ranges::any_of(pending_, [](const Patch& patch) { return patch.encoded != nullptr; });
    }
    /// How the page waits as a file now, for a worker to decode that file.
    FileWait waitingFile() const { return {holdsFile() ? file_ : nullptr, returns_}; }
    /// Takes the pixels that the wait's file was decoded to, when the page waits so still: it has been neither drawn
    /// nor sent back to its file since. Tells whether it took them.
    bool takeDecoded(const FileWait& wait, Bitmap bitmap) {
        if (!wait.file || wait.returns != returns_)
            return false;
        for (Patch& patch : pending_) {
            if (patch.encoded == wait.file) {
                patch.bitmap = std::move(bitmap);
                patch.encoded = nullptr;
                return true;
            }
        }
        return false;
    }
    /// A page that has a file waits as it again: its GPU texture and any pixels go, until it is drawn or decoded anew.
    /// What was being decoded for it before is not taken, also when it waited as its file already.
    void backToFile() {
        ++returns_;
        if (!file_ || holdsFile())
            return;
        forgetTexture();
        pending_ = {{0, 0, {}, file_, 0}};
    }

private:
    friend class Renderer;

    /// The renderer deletes the texture in its own step of the frame.
    void forgetTexture() {
        if (const auto list = std::exchange(unused_, {}).lock())
            list->push_back(id_);
        id_ = 0;
    }

    std::vector<Patch> pending_;
    File file_;
    /// How often the page has been sent back to its file.
    int returns_ = 0;
    unsigned id_ = 0;
    bool smooth_ = true;
    /// The textures that the renderer which holds this one is to delete. Expired when there is no such renderer.
    std::weak_ptr<std::vector<unsigned>> unused_;
};

} // namespace korvana::display
