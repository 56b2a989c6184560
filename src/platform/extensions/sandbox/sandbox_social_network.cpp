/*
 * Signs the player in with test accounts that a server offers. A sign-in fetches the accounts,
 * lets the player choose one in a dialog and trades the choice for a token, which is kept in
 * memory and in a file for the next start. Each way through ends in one shared finish callback,
 * which frees the slot for the next sign-in and then answers.
 */
#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/base/diagnostics.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/extensions/sandbox/system_dialog.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/http.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace korvana::extensions {
namespace {

using nlohmann::json;
using SignedIn = std::function<void(bool)>;

constexpr auto signInFile = "app-storage:/sandboxSignIn.json";
constexpr auto badge = "SANDBOX SIGN-IN";

bool isProfile(const json& profile) {
    // A missing key makes at() throw, while a key of the wrong type gives false.
    return profile.at("id").is_string() && profile.at("name").is_string();
}

class SandboxSocialNetwork final : public ISocialNetwork {
public:
    SandboxSocialNetwork(display::Stage& stage, std::string graphHost)
        : stage_(stage), graphHost_(std::move(graphHost)) {}

    bool isFacebookSupported() const override { return true; }

    void initFacebook(const std::string&) override {
        backend::readStoredJson(signInFile, [this](const json& stored) { token_ = stored.at("socialToken"); });
    }

    // The token is the whole state of being signed in; there is no separate flag to keep in step
    // with it.
    bool isSignedIn() const override { return !token_.empty(); }
    std::string accessToken() const override { return token_; }

    void signIn(const Owner& owner, const std::string&, SignedIn answer) override {
        // One sign-in at a time: a second is refused while the first one's owner lives. If that
        // owner ended midway, finish never runs, but its lifetime is over too, so the slot is free
        // again.
        if (signingIn_.alive())
            return runtime::later(owner, [answer] { answer(false); });
        signingIn_ = owner.lifetime();
        const SignedIn finish = [this, answer](bool signedIn) {
            // Cleared before the answer, so that the callback may start another sign-in at once.
            signingIn_ = {};
            answer(signedIn);
        };
        backend::exchange(
            owner, graphHost_ + "/accounts", json::object(),
            [](const json& reply) { return std::ranges::all_of(reply.at("accounts"), isProfile); },
            [this, &owner, finish](const json& reply) { offer(owner, reply.at("accounts"), finish); },
            explainFailure(owner, finish));
    }

    void requestProfile(const Owner& owner, std::function<void(const ProfileResult&)> answer) override {
        backend::exchange(
            owner, graphHost_ + "/me", {{"socialToken", token_}}, isProfile,
            [answer](const json& profile) {
                answer({SocialProfile{profile.at("id"), profile.at("name")}});
            },
            [this, answer](const backend::Error& error) {
                // A sign-in that the network does not know would otherwise fail every start.
                if (error.type == backend::Error::invalidSocialToken || error.type == backend::Error::notFound)
                    signOut();
                answer({.error = error.type});
            });
    }

    void signOut() override { keep(""); }

private:
    void offer(const Owner& owner, const json& accounts, const SignedIn& finish) {
        DialogContent content{badge, "Choose a test account",
                              "No real social network is asked.\nAnyone can use these."};
        for (const json& account : accounts) {
            const std::string id = account.at("id");
            // Counted from 1 by the choices so far, which is why the cancel button is added after
            // the loop.
            content.choices.push_back({.name = "sandbox-account-" + std::to_string(content.choices.size() + 1),
                                       .label = account.at("name"),
                                       .chosen = [this, &owner, id, finish] { signInAs(owner, id, finish); },
                                       .picture = [this, id](int pixels) { return pictureOf(id, pixels); }});
        }
        content.choices.push_back({"sandbox-cancel", "Cancel", DialogChoice::Look::Quiet, [finish] { finish(false); }});
        showSystemDialog(owner, stage_, content);
    }

    void signInAs(const Owner& owner, const std::string& id, const SignedIn& finish) {
        backend::exchange(
            owner, graphHost_ + "/sign-in", {{"account", id}},
            [](const json& reply) { return reply.at("socialToken").is_string(); },
            [this, finish](const json& reply) {
                keep(reply.at("socialToken"));
                // An empty token from the server therefore counts as a failed sign-in.
                finish(isSignedIn());
            },
            explainFailure(owner, finish));
    }

    // The caller hears of the failure only when the player taps OK, so the sign-in stays under
    // way, and others are refused, until then.
    backend::Failed explainFailure(const Owner& owner, const SignedIn& finish) {
        return [this, &owner, finish](const backend::Error& error) {
            console("The sandbox sign-in failed: " + error.type);
            showSystemDialog(owner, stage_,
                             {badge,
                              "Cannot sign in",
                              error.type == backend::Error::notFound
                                  ? "This service takes no sandbox sign-ins."
                                  : "The service did not answer.\nPlease try again later.",
                              {{"sandbox-cancel", "OK", DialogChoice::Look::Primary, [finish] { finish(false); }}}});
        };
    }

    std::string pictureOf(const std::string& id, int pixels) const {
        const std::string side = std::to_string(pixels);
        // The id is escaped because it becomes part of the path. For 44 pixels the address ends in
        // "/picture?width=44&height=44".
        return graphHost_ + '/' + runtime::urlEscape(id) + "/picture?width=" + side + "&height=" + side;
    }

    /// When the file cannot be written, the change still holds for this run.
    void keep(std::string token) {
        // Set before the file is touched, so that a failure there cannot undo it.
        token_ = std::move(token);
        try {
            if (token_.empty())
                std::filesystem::remove(runtime::resolve(signInFile));
            else
                runtime::writeFile(signInFile, json{{"socialToken", token_}}.dump());
        } catch (const std::exception& error) {
            console(std::string("The sandbox sign-in cannot be kept: ") + error.what());
        }
    }

    display::Stage& stage_;
    std::string graphHost_;
    std::string token_;
    /// Of whoever waits for the sign-in that is under way.
    Lifetime signingIn_;
};

} // namespace

std::unique_ptr<ISocialNetwork> makeSandboxSocialNetwork(display::Stage& stage, std::string graphHost) {
    return std::make_unique<SandboxSocialNetwork>(stage, std::move(graphHost));
}

} // namespace korvana::extensions
