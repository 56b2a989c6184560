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
        for (; !next.pages.empty() && (first || std::chrono::steady_clock::now() - start < budget);
             next.pages.pop_back()) {
            if (const auto page = next.pages.back().lock()) {
                renderer.upload(*page);
                first = false;
            }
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
