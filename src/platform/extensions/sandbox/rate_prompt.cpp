/*
 * Decides at each launch whether to ask for a rating, and remembers the answer between runs.
 * create() must come before applicationLaunched(), because it brings both the limits and the
 * stored counts that the launch is added to. Every button ends in close(), which records the
 * answer and saves it.
 */
#include "platform/backend/stored_json.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/extensions/sandbox/system_dialog.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>

namespace korvana::extensions {
namespace {

constexpr auto countsFile = "app-storage:/ratePrompt.json";
constexpr double secondsPerDay = 24 * 60 * 60;

/// Times are seconds since 1970.
struct Counts {
    double launches = 0;
    double firstLaunch = 0;
    double postponed = 0;
    /// The player has rated the game, or asked not to be asked again.
    bool finished = false;
};

class RatePrompt final : public IRatePrompt, private Owner {
public:
    explicit RatePrompt(display::Stage& stage) : stage_(stage) {}

    void create(RatePromptSettings settings) override {
        settings_ = std::move(settings);
        backend::readStoredJson(countsFile, [this](const nlohmann::json& stored) {
            // Filled by position, so this order must follow the fields of Counts.
            counts_ = {stored.at("launches"), stored.at("firstLaunch"), stored.at("postponed"), stored.at("finished")};
        });
    }

    void applicationLaunched() override {
        // The old count is compared, so only the very first launch sets the date.
        if (counts_.launches++ == 0)
            counts_.firstLaunch = runtime::wallTime();
        save();
        // A launch counted while the dialog is open must not open a second one.
        if (!showing_ && isDue())
            show();
    }

private:
    static double daysSince(double time) { return (runtime::wallTime() - time) / secondsPerDay; }

    /// Nothing reports custom events, so their count stays 0.
    bool isDue() const {
        // A player who never postponed has postponed = 0, which lies many thousands of days back
        // and so passes any ordinary limit. A positive minCustomEventCount keeps the prompt away
        // altogether.
        return !counts_.finished && counts_.launches >= settings_.minLaunchCount &&
               settings_.minCustomEventCount <= 0 &&
               daysSince(counts_.firstLaunch) >= settings_.minDaysSinceFirstLaunch &&
               daysSince(counts_.postponed) >= settings_.minDaysSinceAskLater;
    }

    void show() {
        using Look = DialogChoice::Look;
        showing_ = true;
        // The prompt itself is the owner, so the dialog calls none of these once the prompt is
        // gone.
        showSystemDialog(*this, stage_,
                         {.title = settings_.title,
                          .message = settings_.message,
                          .choices = {{"rate-now", settings_.rateNow, Look::Primary, [this] { openStorePage(); }},
                                      {"rate-later", settings_.askLater, Look::Plain, [this] { close(false); }},
                                      {"rate-never", settings_.neverAsk, Look::Quiet, [this] { close(true); }}}});
    }

    void openStorePage() {
        // Recorded first, so the answer counts even if the second dialog is never tapped.
        close(true);
        showSystemDialog(*this, stage_,
                         {.badge = "SANDBOX STORE",
                          .title = "Thank you!",
                          .message = "A real store would now show the page of application " + settings_.iosAppId + ".",
                          .choices = {{"sandbox-cancel", "OK", DialogChoice::Look::Primary}}});
    }

    void close(bool forGood) {
        showing_ = false;
        counts_.finished = forGood;
        // Restarts the wait for minDaysSinceAskLater; after a final answer, finished outweighs it.
        counts_.postponed = runtime::wallTime();
        save();
    }

    void save() const {
        const nlohmann::json stored{{"launches", counts_.launches},
                                    {"firstLaunch", counts_.firstLaunch},
                                    {"postponed", counts_.postponed},
                                    {"finished", counts_.finished}};
        runtime::writeFileAsync(*this, countsFile, stored.dump());
    }

    display::Stage& stage_;
    RatePromptSettings settings_;
    Counts counts_;
    bool showing_ = false;
};

} // namespace

std::unique_ptr<IRatePrompt> makeRatePrompt(display::Stage& stage) {
    return std::make_unique<RatePrompt>(stage);
}

} // namespace korvana::extensions
