#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace korvana::display {

class Renderer;
class TexturePage;

/// The pages that are to be on the GPU before they are first drawn, in groups, each with what follows once it is up.
/// The asset stores fill it; whoever runs the frame loop feeds a renderer from it, a few milliseconds of it a frame, so
/// that no frame pays for many. For the game's thread only.
class UploadQueue {
public:
    /// The one that the asset stores fill.
    static UploadQueue& shared();

    /// Puts the pages up over the coming frames, in their order, and then calls `done`, in the turn of the frame that
    /// finishes them. A page that has gone by then, or gone back to its file, is passed over. While no renderer is fed
    /// there is no GPU to fill: `done` is called at once, and the first frame that draws a page puts it up.
    void push(std::vector<std::weak_ptr<TexturePage>> pages, std::function<void()> done);

    /// A renderer is there, to be fed from now on.
    void open() { fed_ = true; }
    /// Whether there is a GPU to fill.
    bool isOpen() const { return fed_; }
    /// Called by the frame loop's owner once a frame: uploads for about `budget`, a band of a page at least, and ends
    /// the groups that are then up.
    void feed(Renderer& renderer, std::chrono::nanoseconds budget);
    /// The renderer is going: what waits is dropped, without its `done`, and pushes are done at once again.
    void close();

private:
    /// A page goes up in bands of about so many bytes, so that a large one is spread over frames: on a software
    /// renderer, one takes a fraction of a millisecond.
    static constexpr std::size_t band = std::size_t{1} << 20;

    struct Group {
        std::vector<std::weak_ptr<TexturePage>> pages;
        std::function<void()> done;
    };

    std::deque<Group> groups_;
    bool fed_ = false;
};

} // namespace korvana::display
