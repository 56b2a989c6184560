/*
 * Stands in for an analytics service and for immersive mode on a device that has neither. Events
 * become lines of JSON appended to a file in application storage, and the immersive size is just
 * the pair of numbers given at construction. Callers get both through the factory functions at the
 * end.
 */
#include "platform/base/diagnostics.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>

namespace korvana::extensions {
namespace {

class LocalAnalytics final : public IAnalytics {
public:
    /// There is no service to show a key to, and the file is no place for one.
    void setKeys(const std::string&, const std::string&) override {}
    // Affects only whether a failed write is reported; events are written either way.
    void setLogging(bool enabled) override { logging_ = enabled; }

    void startSession() override {
        // Set before the call below, as logEvent() drops whatever comes while this is false.
        started_ = true;
        logEvent("Session Start", {});
    }

    void logEvent(std::string_view name, const Properties& properties) override {
        if (!started_)
            return;
        // A list of pairs that begin with strings becomes a JSON object, and dump() without an
        // indent keeps it on one line.
        const nlohmann::json line{
            {"time", static_cast<std::int64_t>(runtime::wallTime())}, {"event", name}, {"properties", properties}};
        try {
            runtime::appendToFile("app-storage:/analytics.jsonl", line.dump() + '\n');
        } catch (const std::exception& error) {
            // A full disk is itself one of the things that are counted.
            if (logging_)
                console(std::string("An analytics event was dropped: ") + error.what());
        }
    }

private:
    bool logging_ = false;
    bool started_ = false;
};

class WindowImmersiveMode final : public IImmersiveMode {
public:
    WindowImmersiveMode(int width, int height) : width_(width), height_(height) {}

    bool isImmersiveModeSupported() const override { return true; }
    void enter() override {}
    int immersiveWidth() const override { return width_; }
    int immersiveHeight() const override { return height_; }

private:
    int width_;
    int height_;
};

} // namespace

std::unique_ptr<IAnalytics> makeLocalAnalytics() {
    return std::make_unique<LocalAnalytics>();
}

std::unique_ptr<IImmersiveMode> makeWindowImmersiveMode(int width, int height) {
    return std::make_unique<WindowImmersiveMode>(width, height);
}

} // namespace korvana::extensions
