/*
 * Sorts a frame's quads into batches that can share a draw call, without changing the picture.
 * `add` clips a quad, picks its batch and links it to that batch's previous quad; `finish` follows
 * those links to lay the vertices out batch after batch, and sets the batches' offsets, which mean
 * nothing before that. Effects are kept apart under numbers, which stay valid until `clear`.
 */
#include "platform/display/render/draw_list.h"

#include <ranges>

namespace korvana::display {
namespace {

// Past these, looking for an earlier batch costs more than the draw call that it might save.
constexpr std::size_t batchesLookedBack = 12;
constexpr std::size_t quadsLookedAt = 256;

Rect boundsOf(const QuadVertices& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return Rect::fromEdges(left, top, right, bottom);
}

} // namespace

void DrawList::clear() {
    dropQuads();
    effects_.clear();
}

// Effects stay, since a painter in the middle of a frame still holds their numbers.
void DrawList::dropQuads() {
    entries_.clear();
    batches_.clear();
}

int DrawList::addEffect(const Effect& effect) {
    const auto index = std::ranges::find(effects_, effect) - effects_.begin();
    if (index == std::ssize(effects_))
        effects_.push_back(effect);
    return static_cast<int>(index);
}

void DrawList::add(const Material& material, const Rect& clip, const QuadVertices& vertices) {
    const Rect whole = boundsOf(vertices);
    const Rect shown = whole.intersection(clip);
    if (shown.isEmpty())
        return;
    Batch& batch = batchFor(material, clip, whole);
    entries_.push_back({vertices, shown, batch.newest});
    batch.newest = entries_.size() - 1;
    batch.bounds = batch.count++ == 0 ? shown : batch.bounds.united(shown);
}

DrawList::Batch& DrawList::batchFor(const Material& material, const Rect& clip, const Rect& bounds) {
    const Rect shown = bounds.intersection(clip);
    for (Batch& batch : batches_ | std::views::reverse | std::views::take(batchesLookedBack)) {
        // The clips may differ if the quad looks the same under both. Quads keep their order
        // within a batch, so an overlap there does no harm.
        if (batch.material == material && batch.count < maxBatchQuads && bounds.intersection(batch.clip) == shown)
            return batch;
        // Going further back would draw this quad beneath one that it should cover.
        if (overlaps(batch, shown))
            break;
    }
    return batches_.emplace_back(Batch{material, clip});
}

bool DrawList::overlaps(const Batch& batch, const Rect& bounds) const {
    if (!batch.bounds.overlaps(bounds))
        return false;
    // Saying yes unchecked costs at most another batch, never a wrong picture.
    if (batch.count > quadsLookedAt)
        return true;
    for (std::size_t left = batch.count, index = batch.newest; left > 0; --left, index = entries_[index].previous) {
        if (entries_[index].bounds.overlaps(bounds))
            return true;
    }
    return false;
}

std::span<const QuadVertices> DrawList::finish() {
    if (sorted_.size() < entries_.size())
        sorted_.resize(entries_.capacity());
    std::size_t offset = 0;
    for (Batch& batch : batches_) {
        batch.offset = offset;
        // Links run from newest to oldest, so the slots fill from the back: three quads at offset
        // 5 go to 7, 6 and 5.
        for (std::size_t left = batch.count, index = batch.newest; left > 0; --left, index = entries_[index].previous)
            sorted_[offset + left - 1] = entries_[index].vertices;
        offset += batch.count;
    }
    return {sorted_.data(), offset};
}

} // namespace korvana::display
