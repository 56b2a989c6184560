/*
 * Draws a `DrawList` with OpenGL ES 2, using three programs that share one index buffer and one
 * vertex buffer. `draw` fills the vertex buffer and goes through the batches; `prepareQuads` sets
 * program, textures, blending and scissor for one, and sends pages whose pixels are still pending
 * through `uploadPart`. `warm` takes the same path with a single pixel, and `drawn_` records the
 * kinds of drawing seen by either. Both rely on the buffers that the constructor leaves bound, so
 * binding others would break them. Methods that make GL calls need a current context.
 */
#include "platform/display/render/renderer.h"

#include "platform/base/work_log.h"
#include "platform/display/render/texture_page.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace korvana::display {
namespace {

// The shaders stay this small because a software rasteriser may have to run them for every pixel.

constexpr const char* vertexShader = R"(
    uniform vec2 surface;
    uniform vec3 toMask[2];
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 uv;
    varying vec2 maskUv;
    varying vec4 color;
    void main() {
        uv = texel;
        color = tint;
        maskUv = vec2(dot(toMask[0], vec3(position, 1.0)), dot(toMask[1], vec3(position, 1.0)));
        gl_Position = vec4(position / surface * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    })";

constexpr const char* plainShader = R"(
    precision highp float;
    varying vec4 color;
    void main() { gl_FragColor = color; })";

constexpr const char* texturedShader = R"(
    precision highp float;
    uniform highp sampler2D page;
    varying vec2 uv;
    varying vec4 color;
    void main() { gl_FragColor = texture2D(page, uv) * color; })";

// Colours arrive multiplied by alpha, so the fourth factor of a row, which meets alpha, acts as an
// offset that fades with the pixel. The clamp keeps a colour from exceeding its alpha, and the
// mask scales all four parts alike so that this stays true.
constexpr const char* effectsShader = R"(
    precision highp float;
    uniform highp sampler2D page;
    uniform highp sampler2D mask;
    uniform vec4 rows[3];
    varying vec2 uv;
    varying vec2 maskUv;
    varying vec4 color;
    void main() {
        vec4 source = texture2D(page, uv) * color;
        vec3 mixed = vec3(dot(rows[0], source), dot(rows[1], source), dot(rows[2], source));
        gl_FragColor = vec4(clamp(mixed, 0.0, source.a), source.a) * texture2D(mask, maskUv).a;
    })";

// Fixed numbers, bound to the names before linking, let one set-up of the vertex arrays serve all
// programs.
enum Attribute : GLuint { Position, Texel, Tint };

// A failed compilation is not looked at here, as it makes the link fail, which `Program` checks.
// The deletion merely marks the shader: it lives as long as the program holds it.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < DrawList::maxBatchQuads; ++quad) {
        // Two triangles over the corners top-left, top-right, bottom-left, bottom-right: the
        // second quad gives 4, 5, 6 and 6, 5, 7. The last index is 16384 * 4 - 1 = 65535, the most
        // that a `GLushort` holds.
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

/// Points the vertex arrays at the quads from the start of the vertex buffer.
void pointAtQuads() {
    const auto at = [](std::size_t member) { return reinterpret_cast<const void*>(member); };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

void setFilter(bool smooth) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

/// A texture of that size, bound; with these pixels, or with none yet.
GLuint createTexture(int width, int height, const std::uint8_t* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // GL's own default shrinks with mipmaps, and without them the texture would count as
    // incomplete and show black. `uploadPart` notes the same setting in `smooth_`.
    setFilter(true);
    return id;
}

/// A page's patch touches its right or bottom edge: the texels beyond, which a page whose side is a power of two has
/// on the GPU, repeat it, as the edge of the texture would repeat itself. These are the patch's rows from `first` on.
void repeatEdges(const TexturePage& page, const Bitmap& bitmap, int x, int y, int first, int rows) {
    if (bitmap.width <= 0 || rows <= 0)
        return;
    const auto row = [&](int index) { return bitmap.pixels.data() + std::size_t{4} * bitmap.width * index; };
    const bool right = x + bitmap.width == page.width;
    // A patch can go up in several parts: the bottom edge is repeated with the part that holds its
    // last row.
    const bool bottom = y + bitmap.height == page.height && first + rows == bitmap.height;
    // The last pixels of the rows are gathered in a column, since OpenGL ES 2 cannot skip through
    // a wider picture while it uploads.
    std::vector<std::uint8_t> column(std::size_t{4} * static_cast<std::size_t>(rows));
    for (int index = 0; right && index < rows; ++index)
        std::copy_n(row(first + index) + std::size_t{4} * (bitmap.width - 1), 4, column.begin() + 4 * index);
    const std::uint8_t* const last = row(bitmap.height - 1);
    // A page 100 wide in a texture 128 wide gets columns 100 to 127. Where right and bottom meet,
    // the corner pixel fills the rest.
    for (int beyond = page.width; right && beyond < page.textureWidth; ++beyond) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, beyond, y + first, 1, rows, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
        for (int below = page.height; bottom && below < page.textureHeight; ++below)
            glTexSubImage2D(GL_TEXTURE_2D, 0, beyond, below, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            last + std::size_t{4} * (bitmap.width - 1));
    }
    for (int below = page.height; bottom && below < page.textureHeight; ++below)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, below, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, last);
}

using DrawState = Renderer::DrawState;
using enum DrawState::Program;

DrawState stateOf(const Material& material) {
    const DrawState::Program program = material.effect != Material::noEffect ? Effects
                                       : material.page                       ? Textured
                                                                             : Plain;
    // Plain quads sample nothing, so their `smooth` is levelled; else one way of drawing would
    // count as two.
    return {program, material.blended, program == Plain || material.smooth};
}

} // namespace

class Renderer::Program {
public:
    explicit Program(const char* fragmentShader) : id(glCreateProgram()) {
        attachShader(id, GL_VERTEX_SHADER, vertexShader);
        attachShader(id, GL_FRAGMENT_SHADER, fragmentShader);
        glBindAttribLocation(id, Position, "position");
        glBindAttribLocation(id, Texel, "texel");
        glBindAttribLocation(id, Tint, "tint");
        glLinkProgram(id);

        GLint linked = GL_FALSE;
        glGetProgramiv(id, GL_LINK_STATUS, &linked);
        if (!linked) {
            std::array<char, 512> log{};
            glGetProgramInfoLog(id, log.size(), nullptr, log.data());
            throw std::runtime_error("The graphics driver cannot build the game's shaders: " + std::string(log.data()));
        }
        surface = glGetUniformLocation(id, "surface");
        rows = glGetUniformLocation(id, "rows");
        toMask = glGetUniformLocation(id, "toMask");
        glUseProgram(id);
        // A sampler starts at unit 0, which suits `page`; `mask` needs unit 1, and setting it
        // needs the program in use. Programs without such a uniform get location -1, which GL
        // ignores.
        glUniform1i(glGetUniformLocation(id, "mask"), 1);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    const GLuint id;
    GLint surface, rows, toMask;
};

// The white page stands in wherever the effects shader samples a picture or mask that a quad
// lacks.
Renderer::Renderer()
    : plain_(std::make_unique<Program>(plainShader)),
      textured_(std::make_unique<Program>(texturedShader)),
      effects_(std::make_unique<Program>(effectsShader)),
      white_(std::make_unique<TexturePage>(1, 1, "white")),
      warmPicture_(std::make_unique<TexturePage>(1, 1, "warming")) {
    white_->write(0, 0, Bitmap::filled(1, 1, 0xFFFFFF));
    warmPicture_->write(0, 0, Bitmap::filled(1, 1, 0xFFFFFF));

    const std::vector<GLushort> indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    // The vertex arrays are pointed once, at the start of the buffer that each frame fills: a driver may compile its
    // fetching of vertices anew once it sees them move, so they never move.
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (const GLuint attribute : {Position, Texel, Tint})
        glEnableVertexAttribArray(attribute);
    pointAtQuads();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    // The pages go before the list is emptied, so that textures they leave in it are deleted too.
    white_.reset();
    warmPicture_.reset();
    deleteUnusedTextures();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

const std::vector<DrawState>& Renderer::paintedStates() {
    // In the order in which the start shows them: a large opaque picture on its own pixels (the splash), pictures
    // scaled and on their own pixels, fills, and filters or masks.
    static const std::vector<DrawState> states{
        {Textured, false, false}, {Textured, true, true}, {Textured, true, false}, {Plain, true, true},
        {Plain, false, true},     {Effects, true, true},  {Effects, true, false},
    };
    return states;
}

// Draws up to `states` of the kinds not yet drawn and gives how many it drew: fewer than asked
// means that none is left. A caller can thus spread the work over several frames.
int Renderer::warm(int states) {
    // A quad over the whole surface, which warming cuts down to a pixel.
    const Vertex corner{.color = {0xFF, 0xFF, 0xFF, 0xFF}};
    QuadVertices quad{corner, corner, corner, corner};
    for (const int index : {1, 3})
        quad[static_cast<std::size_t>(index)].x = quad[static_cast<std::size_t>(index)].u = 1;
    for (const int index : {2, 3})
        quad[static_cast<std::size_t>(index)].y = quad[static_cast<std::size_t>(index)].v = 1;
    int warmed = 0;
    for (const DrawState& state : paintedStates()) {
        if (warmed == states)
            break;
        if (std::ranges::find(drawn_, state) != drawn_.end())
            continue;
        const std::string kind = state.program == Plain ? "fills" : state.program == Textured ? "pictures" : "filters";
        const TimedWork warming("warming", kind + (state.blended ? ", blended" : ", opaque") +
                                               (state.program == Plain ? ""
                                                : state.smooth         ? ", smoothed"
                                                                       : ", sharp"));
        if (warmed == 0)
            glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
        glEnable(GL_SCISSOR_TEST);
        // A page of its own, as a mask's filtering is not the picture's.
        const Material material{.page = state.program == Plain ? nullptr : warmPicture_.get(),
                                .effect = state.program == Effects ? 0 : Material::noEffect,
                                .blended = state.blended,
                                .smooth = state.smooth};
        // The effect number 0 above merely selects the effects program; the effect itself is
        // handed over here, with no list behind it.
        const Effect none;
        // A surface of 1 by 1 stretches the unit quad over the viewport, and the clip leaves one
        // pixel of it. This call also enters the state in `drawn_`, so that the next `warm` skips
        // it.
        prepareQuads(material, &none, {0, 0, 1, 1}, {1, 1});
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        ++warmed;
    }
    return warmed;
}

int Renderer::draw(DrawList& list, runtime::PixelSize surface) {
    glViewport(0, 0, surface.width, surface.height);
    // The scissor limits clearing too, and the last batch's rectangle may still be set.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    // The indices reach so many quads from the start of the vertex buffer: a frame of more goes into it a reach at a
    // time, and a batch across the end of one is drawn in two calls.
    constexpr std::size_t reach = DrawList::maxBatchQuads;
    // Comes before the loop because it sets the batches' offsets.
    const auto quads = list.finish();
    std::size_t inBuffer = 0;
    int calls = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        for (std::size_t first = batch.offset, end = batch.offset + batch.count; first < end;) {
            // A batch of 1000 from quad 16000 on is drawn as 384 quads from the first part, and
            // then 616 from the start of the second.
            const std::size_t start = first / reach * reach;
            // The first call uploads in any case, as the buffer may still hold an earlier frame or
            // a warming quad.
            if (calls == 0 || start != inBuffer) {
                inBuffer = start;
                const auto part = quads.subspan(start, std::min(reach, quads.size() - start));
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.size_bytes()), part.data(), GL_STREAM_DRAW);
            }
            const std::size_t last = std::min(end, start + reach);
            drawBatch(list, batch, first - start, last - first, surface);
            ++calls;
            first = last;
        }
    }
    return calls;
}

void Renderer::drawBatch(const DrawList& list, const DrawList::Batch& batch, std::size_t first, std::size_t count,
                         runtime::PixelSize surface) {
    const Material& material = batch.material;
    const bool hasEffect = material.effect != Material::noEffect;
    prepareQuads(material, hasEffect ? &list.effect(material.effect) : nullptr, batch.clip, surface);
    // The call returns once the driver has the batch, which the GL draws later: this times the submission, and the
    // wait for the drawing shows where a frame is finished.
    const TimedWork submitting("submitting", material.page ? std::string_view(material.page->name) : "shapes");
    // Six indices a quad, and the start in bytes: quad 384 begins at 384 * 6 * 2 = 4608.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(GLushort)));
}

void Renderer::prepareQuads(const Material& material, const Effect* effect, const Rect& clip,
                            runtime::PixelSize surface) {
    const bool hasEffect = material.effect != Material::noEffect;
    const Program& program = hasEffect ? *effects_ : material.page ? *textured_ : *plain_;
    glUseProgram(program.id);
    glUniform2f(program.surface, static_cast<float>(surface.width), static_cast<float>(surface.height));
    // Sets uniforms of the program in use, so it follows `glUseProgram`, and it leaves unit 0
    // active for the picture bound next.
    if (hasEffect)
        useEffect(*effect);
    if (hasEffect || material.page)
        bind(material.page ? *material.page : *white_, material.smooth);

    (material.blended ? glEnable : glDisable)(GL_BLEND);
    // GL counts from the bottom: on a surface 1080 high, a clip from 100 to 300 starts at 780. The
    // painter rounds its clips, so the casts lose nothing.
    glScissor(static_cast<GLint>(clip.x), surface.height - static_cast<GLint>(clip.bottom()),
              static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
    if (const DrawState state = stateOf(material); std::ranges::find(drawn_, state) == drawn_.end())
        drawn_.push_back(state);
}

void Renderer::useEffect(const Effect& effect) {
    const Matrix& matrix = effect.pixelsToMask;
    std::array<float, 6> toMask{};
    // Ordered by row for the shader, where the first dot product is a * x + c * y + tx.
    std::ranges::copy(std::array{matrix.a, matrix.c, matrix.tx, matrix.b, matrix.d, matrix.ty}, toMask.begin());
    glUniform3fv(effects_->toMask, 2, toMask.data());
    glUniform4fv(effects_->rows, 3, effect.color[0].data());
    glActiveTexture(GL_TEXTURE1);
    bind(effect.maskPage ? *effect.maskPage : *white_, true);
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::bind(TexturePage& page, bool smooth) {
    upload(page);
    // The filter belongs to the texture and survives between frames, so GL hears of it when it
    // changes.
    if (std::exchange(page.smooth_, smooth) != smooth)
        setFilter(smooth);
}

void Renderer::upload(TexturePage& page) {
    uploadPart(page, std::numeric_limits<std::size_t>::max());
}

// Sends about `bytes` of the pending pixels and gives whether none are left. The texture stays
// bound either way, on which `bind` relies for its filter.
bool Renderer::uploadPart(TexturePage& page, std::size_t bytes) {
    // An expired `unused_` means that the page has no living texture, be it new or left from a
    // renderer that is gone.
    if (!page.unused_.expired() && page.pending_.empty()) {
        glBindTexture(GL_TEXTURE_2D, page.id_);
        return true;
    }
    for (TexturePage::Patch& patch : page.pending_) {
        // Such a file decoded once already, when it was loaded.
        if (patch.encoded) {
            const TimedWork decoding("decoding", page.name);
            patch.bitmap = Bitmap::decode(*std::exchange(patch.encoded, nullptr));
        }
    }
    const TimedWork uploading("uploading", page.name);
    std::vector<TexturePage::Patch>& pending = page.pending_;
    if (page.unused_.expired()) {
        // A picture that fills its page, and goes up whole, makes the page with its pixels at once.
        const TexturePage::Patch* const front = pending.empty() ? nullptr : &pending.front();
        // The texture's size is compared, not the page's: a page with texels beyond its edges
        // needs `repeatEdges`, which this way leaves out.
        const bool whole = front && front->x == 0 && front->y == 0 && front->rowsUp == 0 &&
                           front->bitmap.width == page.textureWidth && front->bitmap.height == page.textureHeight &&
                           front->bitmap.pixels.size() <= bytes;
        page.id_ = createTexture(page.textureWidth, page.textureHeight, whole ? front->bitmap.pixels.data() : nullptr);
        page.smooth_ = true;
        page.unused_ = unusedTextures_;
        if (whole) {
            bytes -= front->bitmap.pixels.size();
            pending.erase(pending.begin());
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, page.id_);
    }
    // Whole rows go up from the top of each patch, one row at least.
    for (bool first = true; !pending.empty() && (first || bytes > 0); first = false) {
        TexturePage::Patch& patch = pending.front();
        const Bitmap& bitmap = patch.bitmap;
        const auto row = std::size_t{4} * static_cast<std::size_t>(std::max(bitmap.width, 0));
        const auto left = static_cast<std::size_t>(std::max(bitmap.height - patch.rowsUp, 0));
        // With 10000 bytes and rows of 4000, two go up; with 1000, one still does, so repeated
        // calls finish even a wide patch. An empty row takes the other branch, past the division.
        const std::size_t rows = row == 0 ? left : std::min(left, std::max<std::size_t>(bytes / row, 1));
        if (rows > 0) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y + patch.rowsUp, bitmap.width, static_cast<int>(rows),
                            GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap.pixels.data() + row * static_cast<std::size_t>(patch.rowsUp));
            repeatEdges(page, bitmap, patch.x, patch.y, patch.rowsUp, static_cast<int>(rows));
        }
        // That one row can exceed the budget, and the unsigned difference would wrap.
        bytes -= std::min(bytes, row * rows);
        if (rows < left) {
            // The next call resumes at this row; stopping here keeps a remainder too small for a
            // row from buying another.
            patch.rowsUp += static_cast<int>(rows);
            break;
        }
        pending.erase(pending.begin());
    }
    return pending.empty();
}

// The weak pointer doubles as a mark of ownership: it leads to this renderer's list if this
// renderer made the texture, and to nothing or another list otherwise.
bool Renderer::hasTexture(const TexturePage& page) const {
    return page.unused_.lock() == unusedTextures_;
}

void Renderer::deleteUnusedTextures() {
    glDeleteTextures(static_cast<GLsizei>(unusedTextures_->size()), unusedTextures_->data());
    // GL may give a deleted name to a new texture, which a second deletion would destroy.
    unusedTextures_->clear();
}

Bitmap Renderer::readBack(runtime::PixelSize surface) const {
    Bitmap bitmap{surface.width, surface.height,
                  std::vector<std::uint8_t>(std::size_t{4} * surface.width * surface.height)};
    glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const std::ptrdiff_t pitch = surface.width * 4;
    auto top = bitmap.pixels.begin();
    // GL gives the bottom row first, so rows are swapped from both ends inwards; with three rows
    // the middle one stays.
    for (auto bottom = bitmap.pixels.end() - pitch; top < bottom; top += pitch, bottom -= pitch)
        std::swap_ranges(top, top + pitch, bottom);
    return bitmap;
}

} // namespace korvana::display
