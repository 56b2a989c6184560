/*
 * Plays a store whose purchases live in a JSON file. The file is the only record of what is owned:
 * each operation reads it afresh, and a change counts once it has been written back. Buying goes
 * through a dialog whose buttons give the answer, while the other requests answer through the
 * runtime's later(), tied to the owner that asked.
 */
#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/base/diagnostics.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/extensions/sandbox/system_dialog.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace korvana::extensions {
namespace {

using Outcome = PurchaseResult::Outcome;

constexpr auto inventoryFile = "app-storage:/sandboxInventory.json";

// The list stays empty when the reader below is not called.
std::vector<Purchase> readInventory() {
    std::vector<Purchase> purchases;
    backend::readStoredJson(inventoryFile, [&](const nlohmann::json& stored) {
        for (const auto& entry : stored.at("purchases"))
            purchases.push_back({entry.at("productId"), entry.at("token"), entry.at("buyerId")});
    });
    return purchases;
}

/// Whether it is on the disk now.
bool writeInventory(const std::vector<Purchase>& purchases) {
    // Made as an array from the start, so that an empty inventory is stored as [] and not as null,
    // and reads back as a list.
    auto entries = nlohmann::json::array();
    for (const auto& [productId, token, buyerId] : purchases)
        entries.push_back({{"productId", productId}, {"token", token}, {"buyerId", buyerId}});
    try {
        runtime::writeFile(inventoryFile, nlohmann::json{{"purchases", entries}}.dump());
        return true;
    } catch (const std::exception& error) {
        console(std::string("The sandbox store cannot keep its inventory: ") + error.what());
        // Reported as a result and not thrown on, since pay() and consume() turn it into their
        // answer.
        return false;
    }
}

/// A purchase counts as paid from the moment it is in the inventory.
PurchaseResult pay(const std::string& productId, const std::string& buyerId) {
    auto purchases = readInventory();
    // The token tells apart two purchases of the same product, and consume() finds a purchase by
    // it alone.
    purchases.push_back({productId, "sandbox-" + backend::randomToken(16), buyerId});
    // The purchase is handed out only after the write has succeeded, so a buyer never holds one
    // that the next loadInventory() would not know.
    return writeInventory(purchases) ? PurchaseResult{Outcome::Success, purchases.back()} : PurchaseResult{};
}

template <class Answer, class Value>
void answerLater(const Owner& owner, Answer answer, Value value) {
    // Both are moved into the callback, so nothing refers to the caller's variables by the time it
    // runs.
    runtime::later(owner, [answer = std::move(answer), value = std::move(value)] { answer(value); });
}

class SandboxBilling final : public IStoreBilling {
public:
    SandboxBilling(display::Stage& stage, std::vector<SandboxProduct> catalogue)
        : stage_(stage), catalogue_(std::move(catalogue)) {}

    bool isAvailable() const override { return true; }

    void start(const Owner& owner, const std::string&, std::function<void(bool)> answer) override {
        answerLater(owner, std::move(answer), true);
    }

    void loadProductDetails(const Owner& owner, const std::vector<std::string>& productIds,
                            std::function<void(std::optional<std::vector<ProductDetails>>)> answer) override {
        std::vector<ProductDetails> details;
        for (const std::string& id : productIds) {
            // Unknown products are left out, so the answer can be shorter than the question and
            // must be matched by id, not by position.
            if (const SandboxProduct* product = find(id))
                details.push_back({id, product->price});
        }
        answerLater(owner, std::move(answer), std::move(details));
    }

    void purchase(const Owner& owner, const std::string& productId, const std::string& buyerId,
                  std::function<void(const PurchaseResult&)> answer) override {
        const SandboxProduct* product = find(productId);
        // Nothing to show, so the answer comes without a dialog.
        if (!product)
            return answerLater(owner, std::move(answer), PurchaseResult{});

        // Only where the manufacturer contains "iOS" does the buyer's cancel come back as
        // Cancelled; elsewhere it looks like a failure, and callers have to cope with both.
        const bool tellsCancel = runtime::manufacturer().find("iOS") != std::string::npos;
        // Copies the ids and the answer, because the parameters are references and the button is
        // tapped long after this method has returned.
        const auto confirm = [=] { answer(pay(productId, buyerId)); };
        const auto cancel = [=] { answer({tellsCancel ? Outcome::Cancelled : Outcome::Failed}); };
        showSystemDialog(
            owner, stage_,
            {.badge = "SANDBOX STORE",
             .title = product->title,
             .message = "This is a test purchase.\nYou will not be charged.",
             .choices = {{"sandbox-buy", "Buy for " + product->price, DialogChoice::Look::Primary, confirm},
                         {"sandbox-cancel", "Cancel", DialogChoice::Look::Quiet, cancel}}});
    }

    void loadInventory(const Owner& owner, std::function<void(std::optional<std::vector<Purchase>>)> answer) override {
        // The file is read now, not when the answer is given, so a purchase made in between is
        // missing from it.
        answerLater(owner, std::move(answer), readInventory());
    }

    void consume(const Owner& owner, const std::string& token, std::function<void(bool)> answer) override {
        auto purchases = readInventory();
        const bool found = std::erase_if(purchases, [&](const Purchase& purchase) { return purchase.token == token; });
        // A token that is not there counts as consumed, so repeating a call does no harm. When it
        // was found, the answer is whether the shorter list reached the disk.
        answerLater(owner, std::move(answer), !found || writeInventory(purchases));
    }

private:
    const SandboxProduct* find(const std::string& productId) const {
        // The pointer goes into catalogue_, which does not change after construction. Of two
        // products with the same id the first wins.
        const auto product = std::ranges::find(catalogue_, productId, &SandboxProduct::productId);
        return product == catalogue_.end() ? nullptr : &*product;
    }

    display::Stage& stage_;
    std::vector<SandboxProduct> catalogue_;
};

} // namespace

std::unique_ptr<IStoreBilling> makeSandboxBilling(display::Stage& stage, std::vector<SandboxProduct> catalogue) {
    return std::make_unique<SandboxBilling>(stage, std::move(catalogue));
}

} // namespace korvana::extensions
