/*
 * Fetches a picture over HTTP, decodes it in a job and fits it into a box, dispatching COMPLETE or
 * FAILED. Both steps hang on one activity, so cancelling that activity covers whichever is under
 * way.
 */
#include "platform/controls/image_loader.h"

#include "platform/display/bitmap.h"
#include "platform/runtime/http.h"

namespace korvana::controls {

using namespace display;

ImageLoader::ImageLoader(double width, double height, std::string address)
    : box_{0, 0, width, height}, picture_(add<Image>()) {
    setSource(std::move(address));
}

void ImageLoader::setSource(std::string address) {
    // Comes first, so that a late answer for the previous address cannot fill the box.
    loading_.cancel();
    picture_.texture = {};
    source_ = std::move(address);
    if (source_.empty() || isDisposed())
        return;
    runtime::httpGet(loading_, source_, [this](runtime::HttpResponse response) {
        if (response.ok())
            decode(std::move(response.body));
        else
            events().dispatch(FAILED, response.error);
    });
}

void ImageLoader::decode(std::string bytes) {
    // The job works on its own texture, bytes and name, not on the loader; the callback reads the
    // texture once the job is over.
    const auto texture = std::make_shared<Texture>();
    const auto run = [texture, bytes = std::move(bytes), name = source_](runtime::Job&) {
        *texture = Texture(Bitmap::decode(bytes), 1, name);
    };
    runtime::attempt(loading_, {.run = run}, [this, texture](const std::optional<runtime::Failure>& failure) {
        if (failure)
            events().dispatch(FAILED, failure->message);
        else
            show(*texture);
    });
}

void ImageLoader::show(Texture texture) {
    // The smaller ratio keeps the whole picture inside: 200 by 100 in a box of 100 by 100 gets
    // min(0.5, 1) = 0.5 and shows as 100 by 50.
    picture_.setScale(std::min(box_.width / texture.width(), box_.height / texture.height()));
    picture_.texture = std::move(texture);
    picture_.centerPivot();
    picture_.moveTo(box_.center());
    events().dispatch(COMPLETE);
}

} // namespace korvana::controls
