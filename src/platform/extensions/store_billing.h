#pragma once

#include "platform/base/owner.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvana::extensions {

struct ProductDetails {
    std::string productId;
    std::string price;
};

/// Something that has been paid for. The store remembers it until it is consumed.
struct Purchase {
    std::string productId;
    /// Names this one payment.
    std::string token;
    /// The player who bought it, as given to `purchase`.
    std::string buyerId;
};

struct PurchaseResult {
    /// Only the iOS store tells a cancel from a failure.
    enum class Outcome { Success, Cancelled, Failed };

    Outcome outcome = Outcome::Failed;
    Purchase purchase;
};

/// The platform's store. Each request has its own answer, which comes in a later turn; an empty one is a failure.
class IStoreBilling {
public:
    virtual ~IStoreBilling() = default;

    /// iOS: whether the store can be used on this device.
    virtual bool isAvailable() const = 0;

    /// Android: starts the billing service, and answers whether it is ready.
    virtual void start(const Owner& owner, const std::string& publicKey, std::function<void(bool)> answer) = 0;

    virtual void loadProductDetails(const Owner& owner, const std::vector<std::string>& productIds,
                                    std::function<void(std::optional<std::vector<ProductDetails>>)> answer) = 0;

    /// A product can be bought again while an earlier purchase of it is still unconsumed.
    virtual void purchase(const Owner& owner, const std::string& productId, const std::string& buyerId,
                          std::function<void(const PurchaseResult&)> answer) = 0;

    /// Answers with the purchases that have not been consumed, those of earlier runs too.
    virtual void loadInventory(const Owner& owner,
                               std::function<void(std::optional<std::vector<Purchase>>)> answer) = 0;

    /// Tells the store that a purchase has been delivered, and answers whether the store took note.
    virtual void consume(const Owner& owner, const std::string& token, std::function<void(bool)> answer) = 0;
};

} // namespace korvana::extensions
