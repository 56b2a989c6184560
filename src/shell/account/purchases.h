#pragma once

#include "platform/mvc/command.h"
#include "shell/events/shop_events.h"

#include <functional>
#include <optional>

/// Buying coins. A purchase stays in the store's inventory until its coins are in the buyer's record, and the record
/// service takes each purchase's token once. Whatever fails in between, it is credited exactly once.
namespace korvana::shell {

/// The packages on sale, by the shop's rows, and what the store has said of them.
class IAPModel {
public:
    int packageCount() const;
    std::vector<std::string> productIDs() const;
    /// Both throw for a position that the shop does not have.
    std::string getProductID(int position) const;
    int getPurchasedCoins(int position) const;
    std::optional<int> positionOf(const std::string& productId) const;

    /// With the display prices, whatever the store says.
    IAPProductVO products() const;

    bool hasProductDetails() const { return price_.has_value(); }
    /// The store's prices by position, once there are product details.
    const std::vector<std::string>& price() const { return price_.value(); }
    void setPrice(std::vector<std::string> price) { price_ = std::move(price); }

private:
    std::optional<std::vector<std::string>> price_;
};

/// Talks to the store, and announces how each request ended before it calls `ended`.
class IAPService : public mvc::Actor {
public:
    using Ended = std::function<void()>;

    explicit IAPService(mvc::Injector& injector) : model_(injector.get<IAPModel>()) {}

    /// Starts billing, and answers whether it is ready.
    void instantiate(std::function<void(bool)> callback);
    void loadProductDetails(Ended ended);
    void purchaseItem(const std::string& productId, const std::string& buyerId, Ended ended);
    /// Only for a purchase whose coins are in the record. One that stays unconsumed is met again at the next connect.
    void consume(const std::string& token, Ended ended);

private:
    IAPModel& model_;
};

/// What the commands of the shop share. Its service lives, and so answers, for as long as it does.
class PurchaseCommand : public mvc::Command {
public:
    explicit PurchaseCommand(mvc::Injector& injector)
        : model_(injector.get<IAPModel>()), store_(injector.create<IAPService>()) {}

protected:
    /// Holds the command until the function that it gives, and every other such, has been called.
    IAPService::Ended holdUntilEnded();
    /// What to do once a purchase's credit has, or has not, been written.
    std::function<void(bool)> consumeIfCredited(const std::string& token);

    IAPModel& model_;
    std::shared_ptr<IAPService> store_;

private:
    int holds_ = 0;
};

/// Starts billing for a shop that has come up, and answers with the packages.
struct LoadIAPCommand : PurchaseCommand {
    using PurchaseCommand::PurchaseCommand;
    void execute();
};

/// Buys the package of a row for the session's player.
struct PurchaseCoinsCommand : PurchaseCommand {
    using PurchaseCommand::PurchaseCommand;
    void execute(int position);
};

/// Credits a package that has been paid for, and then consumes it.
struct AddPurchasedCoinsCommand : PurchaseCommand {
    using PurchaseCommand::PurchaseCommand;
    void execute(const PurchasedPackage& package);
};

/// Delivers what the player who has just connected has paid for and the store has not seen consumed.
class RestorePurchasesCommand : public PurchaseCommand {
public:
    using PurchaseCommand::PurchaseCommand;
    void execute();

private:
    void restoreInventory();
};

} // namespace korvana::shell
