#pragma once

#include "platform/display/bitmap.h"
#include "platform/display/render/draw_list.h"
#include "platform/runtime/window.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace korvana::display {

/// Draws draw lists with the OpenGL ES context that is current.
class Renderer {
public:
    /// Throws std::runtime_error when the context cannot build the shaders.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// A way of drawing that a driver may compile code of its own for, the first time that it draws in it: that can
    /// take tens of milliseconds.
    struct DrawState {
        enum class Program { Plain, Textured, Effects };
        Program program;
        bool blended;
        bool smooth;

        bool operator==(const DrawState&) const = default;
    };
    /// The ways that the painter draws in, the first to show first.
    static const std::vector<DrawState>& paintedStates();
    /// Those that it has drawn in, or warmed.
    const std::vector<DrawState>& drawnStates() const { return drawn_; }

    /// Draws in up to so many of the painted ways that it has not drawn in yet, so that their code is compiled before
    /// a frame needs it. It draws a pixel of the surface that the next frame clears. Tells how many it drew in.
    int warm(int states);
    /// Gives the number of draw calls.
    int draw(DrawList& list, runtime::PixelSize surface);
    Bitmap readBack(runtime::PixelSize surface) const;
    /// Puts what waits in the page's memory on the GPU, as its first drawing would. Leaves it bound.
    void upload(TexturePage& page);
    /// Puts about so many bytes of it up, in whole rows and one row at least, so that a large page can go up over
    /// several frames; tells whether all of it is up. Leaves it bound.
    bool uploadPart(TexturePage& page, std::size_t bytes);
    /// Whether the page's texture has been made, by its first upload.
    bool hasTexture(const TexturePage& page) const;
    /// Deletes the textures of the pages that have gone, or gone back to their files. The frame loop's owner does it
    /// once a frame, before it uploads.
    void deleteUnusedTextures();

private:
    class Program;

    /// Draws `count` quads of the batch, from the `first` of those in the vertex buffer.
    void drawBatch(const DrawList& list, const DrawList::Batch& batch, std::size_t first, std::size_t count,
                   runtime::PixelSize surface);
    /// Sets the GL up to draw quads in that material.
    void prepareQuads(const Material& material, const Effect* effect, const Rect& clip, runtime::PixelSize surface);
    void useEffect(const Effect& effect);
    void bind(TexturePage& page, bool smooth);

    std::unique_ptr<Program> plain_, textured_, effects_;
    std::unique_ptr<TexturePage> white_;
    std::unique_ptr<TexturePage> warmPicture_;
    std::shared_ptr<std::vector<unsigned>> unusedTextures_ = std::make_shared<std::vector<unsigned>>();
    std::vector<DrawState> drawn_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

} // namespace korvana::display
