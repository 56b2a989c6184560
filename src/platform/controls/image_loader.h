#pragma once

#include "platform/display/image.h"

namespace korvana::controls {

/// A box that shows the picture at an http(s) address, fitted and centred, once it has arrived.
class ImageLoader : public display::Container {
public:
    static constexpr Event<> COMPLETE{"ImageLoader.COMPLETE"};
    /// Carries the reason. The box stays empty.
    static constexpr Event<std::string> FAILED{"ImageLoader.FAILED"};

    ImageLoader(double width, double height, std::string address = {});

    const std::string& source() const { return source_; }
    /// Drops the present picture and a load under way. An empty address leaves the box empty.
    void setSource(std::string address);
    bool isLoaded() const { return static_cast<bool>(picture_.texture); }

    display::Rect localBounds() const override { return box_; }

protected:
    void onDispose() override { loading_.endLifetime(); }

private:
    void decode(std::string bytes);
    void show(display::Texture texture);

    display::Rect box_;
    display::Image& picture_;
    std::string source_;
    Activity loading_;
};

} // namespace korvana::controls
