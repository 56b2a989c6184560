#pragma once

#include "platform/display/geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace korvana::display {

struct Bitmap;
class TexturePage;

/// A shared handle to a picture, or to a part of an atlas. An empty one has no size and draws nothing.
class Texture {
public:
    /// Where the picture lies on its page and how it is placed.
    struct Cut {
        std::string name;
        std::shared_ptr<TexturePage> page;
        Rect region;  ///< In pixels of the page.
        Rect drawn;   ///< In units: where the region is drawn, which leaves out a trimmed margin.
        Point size;   ///< In units, with that margin.
        double scale; ///< Pixels per unit.
        bool opaque;
    };

    Texture() = default;
    /// A picture of `scale` pixels per unit. It goes to the GPU when it is first drawn. May be made on any thread.
    explicit Texture(Bitmap bitmap, double scale = 1, std::string name = {});
    /// The same picture, which keeps `file`, the bytes that `bitmap` was decoded from, in place of its pixels until it
    /// is first drawn, where they take less memory.
    Texture(Bitmap bitmap, std::string file, double scale, std::string name);
    /// A part of `atlas`, in pixels. `frame` is the untrimmed picture, relative to the part's top-left corner.
    Texture(const Texture& atlas, std::string name, Rect region, std::optional<Rect> frame = {});

    explicit operator bool() const { return cut_ != nullptr; }
    bool operator==(const Texture&) const = default;

    std::string_view name() const { return cut_ ? std::string_view(cut_->name) : std::string_view(); }
    /// In stage units.
    double width() const { return cut_ ? cut_->size.x : 0; }
    double height() const { return cut_ ? cut_->size.y : 0; }

    const Cut* cut() const { return cut_.get(); }

private:
    std::shared_ptr<const Cut> cut_;
};

} // namespace korvana::display
