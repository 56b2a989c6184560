#include "platform/display/render/upload_queue.h"

#include "platform/display/render/renderer.h"
#include "platform/display/render/texture_page.h"

#include <algorithm>

namespace korvana::display {

UploadQueue& UploadQueue::shared() {
    static UploadQueue queue;
    return queue;
}

void UploadQueue::push(std::vector<std::weak_ptr<TexturePage>> pages, std::function<void()> done) {
    if (!fed_)
        return done();
    // They go up from the back, and the first to show, such as a clip's first frames, come first.
    std::ranges::reverse(pages);
    groups_.push_back({std::move(pages), std::move(done)});
}

void UploadQueue::feed(Renderer& renderer, std::chrono::nanoseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    bool first = true;
    while (!groups_.empty()) {
        Group& next = groups_.front();
        while (!next.pages.empty() && (first || std::chrono::steady_clock::now() - start < budget)) {
            // A page that has gone, or gone back to its file, is not wanted on the GPU.
            const auto page = next.pages.back().lock();
            if (!page || page->holdsFile()) {
                next.pages.pop_back();
                continue;
            }
            // Making a large page's texture takes about as long as putting all of it up, as the driver touches all
            // of its memory then: it starts a frame of its own.
            const auto bytes =
                std::size_t{4} * static_cast<std::size_t>(page->width) * static_cast<std::size_t>(page->height);
            if (!first && bytes > band && !renderer.hasTexture(*page))
                return;
            first = false;
            if (renderer.uploadPart(*page, band))
                next.pages.pop_back();
        }
        if (!next.pages.empty())
            return;
        const auto done = std::move(next.done);
        groups_.pop_front();
        done();
    }
}

void UploadQueue::close() {
    groups_.clear();
    fed_ = false;
}

} // namespace korvana::display
