/*
 * Runs a coin purchase from the store's product list to the credited balance. The commands start
 * requests on the service, which passes them to the billing extension and dispatches events with
 * the results; PlayerDataService writes the coins, and its answer decides whether the purchase is
 * consumed. Package positions tie product ids, prices and coin amounts together, and the purchase
 * event carries the position counted from the other end. Requests are asynchronous, so a command
 * stays held until its outstanding callbacks have run.
 */
#include "shell/account/purchases.h"

#include "core/interfaces/session.h"
#include "core/services/device_capabilities.h"
#include "platform/base/diagnostics.h"
#include "shell/account/player_data_service.h"
#include "shell/extensions/extensions_manager.h"
#include "shell/packages/coin_packages.h"

#include <algorithm>

namespace korvana::shell {

using extensions::ProductDetails;
using extensions::Purchase;
using extensions::PurchaseResult;

int IAPModel::packageCount() const {
    return static_cast<int>(coinPackages.size());
}

std::vector<std::string> IAPModel::productIDs() const {
    std::vector<std::string> ids;
    for (const CoinPackage& package : coinPackages)
        ids.emplace_back(package.productId);
    return ids;
}

std::string IAPModel::getProductID(int position) const {
    return std::string(coinPackages.at(position).productId);
}

// The same figure that products() lists as final coins, so what is credited matches what is
// listed.
int IAPModel::getPurchasedCoins(int position) const {
    return coinPackages.at(position).finalCoins();
}

// Empty for a product id that is not among the packages; callers then leave that product out.
std::optional<int> IAPModel::positionOf(const std::string& productId) const {
    const auto package = std::ranges::find(coinPackages, productId, &CoinPackage::productId);
    if (package == coinPackages.end())
        return std::nullopt;
    return static_cast<int>(package - coinPackages.begin());
}

IAPProductVO IAPModel::products() const {
    // The four lists grow in step, so one index reads the same package in each.
    IAPProductVO products;
    for (const CoinPackage& package : coinPackages) {
        products.baseCoins.push_back(package.baseCoins);
        products.bonusDiscount.push_back(package.bonusPercent);
        products.finalCoins.push_back(package.finalCoins());
        products.price.emplace_back(package.displayPrice);
    }
    return products;
}

void IAPService::instantiate(std::function<void(bool)> callback) {
    ExtensionsManager::initializeInAppPurchase(*this, std::move(callback));
}

void IAPService::loadProductDetails(Ended ended) {
    const auto take = [this, ended](const std::optional<std::vector<ProductDetails>>& details) {
        if (details) {
            // Sized by the packages, not by the answer: with three packages and details for the
            // second alone, the first and third prices stay empty strings.
            std::vector<std::string> prices(model_.packageCount());
            for (const auto& [productId, price] : *details) {
                if (const auto position = model_.positionOf(productId))
                    prices[*position] = price;
            }
            // Stored before the event goes out, so a listener that reads the model finds the
            // prices there.
            model_.setPrice(std::move(prices));
            dispatch(IAPLoadEventType::COMPLETED, model_.products());
        } else {
            dispatch(IAPEventType::ERROR);
        }
        ended();
    };
    ExtensionsManager::billing().loadProductDetails(*this, model_.productIDs(), take);
}

void IAPService::purchaseItem(const std::string& productId, const std::string& buyerId, Ended ended) {
    ExtensionsManager::billing().purchase(*this, productId, buyerId, [=, this](const PurchaseResult& result) {
        const auto position = model_.positionOf(result.purchase.productId);
        // The event's index counts from the last package: with six packages, position 1 is sent as
        // 6 - 1 - 1 = 4. A success for an unknown product is announced as FAILED, as is a
        // cancellation on platforms other than iOS.
        if (result.outcome == PurchaseResult::Outcome::Success && position)
            dispatch(IAPBuyEventType::SUCCESS, {model_.packageCount() - *position - 1, result.purchase.token, buyerId});
        else if (result.outcome == PurchaseResult::Outcome::Cancelled && core::DeviceCapabilities::isiOS())
            dispatch(IAPBuyEventType::CANCELLED);
        else
            dispatch(IAPBuyEventType::FAILED);
        ended();
    });
}

void IAPService::consume(const std::string& token, Ended ended) {
    auto& billing = ExtensionsManager::billing();
    const bool needsInventory = !core::DeviceCapabilities::isiOS();

    // Calls `ended` on both outcomes, since the command would otherwise stay held. The inventory
    // is reloaded only after a successful consume.
    const auto consumed = [=, this, &billing](bool done) {
        if (!done)
            console("[Korvana Rovuv] Failed to consume item after purchase");
        if (done && needsInventory)
            billing.loadInventory(*this, [ended](const auto&) { ended(); });
        else
            ended();
    };
    if (!needsInventory)
        return billing.consume(*this, token, consumed);

    // Android's store consumes only what it has listed, and has to be asked for the list again afterwards.
    billing.loadInventory(*this, [=, this, &billing](const std::optional<std::vector<Purchase>>& inventory) {
        if (inventory)
            return billing.consume(*this, token, consumed);
        console("[Korvana Rovuv] Failed to update inventory after purchase");
        ended();
    });
}

// Counts outstanding callbacks and releases at zero. Each returned function must be called exactly
// once: a missed call keeps the command held, and a second one could release it while another
// request is still running.
IAPService::Ended PurchaseCommand::holdUntilEnded() {
    hold();
    ++holds_;
    return [this] {
        if (--holds_ == 0)
            release();
    };
}

// The hold is taken here, before the credit is requested, and passes on to consume. Without a
// credit the purchase is left unconsumed.
std::function<void(bool)> PurchaseCommand::consumeIfCredited(const std::string& token) {
    return
        [this, token, ended = holdUntilEnded()](bool credited) { credited ? store_->consume(token, ended) : ended(); };
}

void LoadIAPCommand::execute() {
    // Loading details takes a second hold before the first ends, so the count goes 1, 2, 1 and
    // reaches 0 only once the details have been answered.
    store_->instantiate([this, ended = holdUntilEnded()](bool ready) {
        if (!ready)
            dispatch(IAPLoadEventType::FAILED);
        else if (model_.hasProductDetails())
            dispatch(IAPLoadEventType::COMPLETED, model_.products());
        else
            store_->loadProductDetails(holdUntilEnded());
        ended();
    });
}

void PurchaseCoinsCommand::execute(int position) {
    // Looked up first, so a position out of range throws before a hold is taken.
    const std::string productId = model_.getProductID(position);
    store_->purchaseItem(productId, injector().get<core::ISessionModel>().playerId(), holdUntilEnded());
}

void AddPurchasedCoinsCommand::execute(const PurchasedPackage& package) {
    // Turns the event's index back into a position: with six packages, index 4 gives 6 - 4 - 1 =
    // 1.
    const double coins = model_.getPurchasedCoins(model_.packageCount() - package.index - 1);
    injector().get<PlayerDataService>().addPurchase(*this, package.buyerId, {package.token, coins},
                                                    consumeIfCredited(package.token));
}

void RestorePurchasesCommand::execute() {
    store_->instantiate([this, ended = holdUntilEnded()](bool ready) {
        if (ready)
            restoreInventory();
        ended();
    });
}

void RestorePurchasesCommand::restoreInventory() {
    // This hold outlasts the loop, so a credit that is answered at once cannot bring the count to
    // zero while later purchases are still to be handled. A missing inventory counts as empty, and
    // purchases of unknown products are neither credited nor consumed.
    const auto restore = [this, ended = holdUntilEnded()](const std::optional<std::vector<Purchase>>& inventory) {
        for (const auto& [productId, token, buyerId] : inventory.value_or(std::vector<Purchase>())) {
            if (const auto position = model_.positionOf(productId)) {
                const double coins = model_.getPurchasedCoins(*position);
                injector().get<PlayerDataService>().restorePurchase(*this, buyerId, {token, coins},
                                                                    consumeIfCredited(token));
            }
        }
        ended();
    };
    ExtensionsManager::billing().loadInventory(*this, restore);
}

} // namespace korvana::shell
