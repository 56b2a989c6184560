/*
 * Runs a device against a sandbox store, with the Android and the iOS platform in turn, and checks
 * that a paid purchase is credited once and to the right player. A test opens requests with BEGIN
 * events, answers them by tapping sandbox buttons, and then compares three places: the balance on
 * the device, the balance stored by the service, and the count of purchases not yet consumed.
 * Interrupted purchases are followed over a reconnect or a second Device on the same folder, which
 * finds the same guest again. The last test swaps in a store that answers wrongly.
 */
#include "platform/runtime/clock.h"
#include "tests/shell/account/device.h"

namespace korvana::shell {
namespace {

using extensions::PurchaseResult;
using runtime::Platform;
using testing::ElementsAre;
using testing::Field;

// Balances are a sum of these amounts: a fresh player has 10,000, row 0 of the shop adds
// 2,700,000, row 2 adds 420,000 and row 5 adds 75,000.
constexpr double start = 10'000;
constexpr double largest = 2'700'000;
constexpr double third = 420'000;
constexpr double smallest = 75'000;

struct Purchases : AccountTest, testing::WithParamInterface<Platform> {
    DeviceOptions options{.platform = GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Stores, Purchases, testing::Values(Platform::Android, Platform::IOS),
                         [](const auto& info) { return info.param == Platform::IOS ? "iOS" : "Android"; });

TEST_P(Purchases, EachOutcomeReachesOnlyItsOwnRequest) {
    Device device(*this, phone, options);
    // hear() gives a reference to a list that grows as events arrive. A copy taken here would miss
    // the later ones.
    const auto& shops = device.playAsGuest().hear(IAPLoadEventType::COMPLETED);
    const auto& successes = device.hear(IAPBuyEventType::SUCCESS);
    const auto& cancels = device.hear(IAPBuyEventType::CANCELLED);
    const auto& failures = device.hear(IAPBuyEventType::FAILED);
    device.send(IAPLoadEventType::BEGIN);
    device.settle();
    device.send(IAPLoadEventType::BEGIN); // Answered at once, the second time.
    ASSERT_EQ(shops.size(), 2);
    EXPECT_EQ(shops[1].finalCoins.at(2), third);

    // All three requests are open before the first is answered. The middle tap cancels, so row 5
    // is the one not paid for, and 10,000 + 420,000 + 2,700,000 = 3,130,000 remains.
    for (const int row : {0, 5, 2})
        device.send(IAPBuyEventType::BEGIN, row);
    for (const char* button : {"sandbox-buy", "sandbox-cancel", "sandbox-buy"})
        device.tap(button);
    EXPECT_EQ(device.balance(), start + third + largest);
    device.settle();
    EXPECT_THAT(successes, ElementsAre(Field(&PurchasedPackage::index, 3), Field(&PurchasedPackage::index, 5)));
    // The bool counts as 0 or 1: a cancelled purchase is reported as CANCELLED on iOS but as
    // FAILED on Android.
    EXPECT_EQ(cancels.size(), GetParam() == Platform::IOS);
    EXPECT_EQ(failures.size(), GetParam() == Platform::Android);
    EXPECT_EQ(stored(device.player()), start + third + largest);
    EXPECT_EQ(device.unconsumedPurchases(), 0);
}

TEST_P(Purchases, AreCreditedExactlyOnceWhateverBecomesOfTheWrite) {
    double expected = start;
    // The rounds share one guest, so the expected balance carries over: two purchases of 75,000 a
    // round lead from 10,000 to 610,000 after the fourth.
    for (const Fault fault : {Fault::Delay, Fault::DropAnswer, Fault::Refuse, Fault::Garble}) {
        SCOPED_TRACE(static_cast<int>(fault));
        {
            Device device(*this, phone, options);
            device.playAsGuest();
            network.inject(fault, "/save");
            // An unconsumed purchase does not stand in the way of the next.
            device.buy(5);
            device.buy(5);
            expected += 2 * smallest;
            // A write that is merely late still lets both purchases be consumed. After the other
            // faults both stay with the store, which is what allows them to be credited later.
            EXPECT_EQ(device.unconsumedPurchases(), fault == Fault::Delay ? 0 : 2);
            device.reconnect();
            device.playAsGuest();
        }
        network.heal();
        Device device(*this, phone, options);
        const auto& shown = device.hear(BalanceEventType::UPDATE);
        EXPECT_EQ(device.playAsGuest().balance(), expected);
        // Looks at every balance shown on the way, since a double credit that was corrected
        // afterwards would not show in the final balance.
        EXPECT_THAT(shown, testing::Each(testing::Le(expected)));
        EXPECT_EQ(stored(device.player()), expected);
        EXPECT_EQ(device.unconsumedPurchases(), 0);
    }
}

TEST_P(Purchases, SurviveAGameThatDiesBeforeItHearsOfTheWrite) {
    {
        Device device(*this, phone, options);
        device.playAsGuest().send(IAPBuyEventType::BEGIN, 2);
        device.tap("sandbox-buy");
        device.killed = true;
    }
    // The next start has to finish the purchase: 10,000 + 420,000 = 430,000, with nothing left to
    // consume.
    Device device(*this, phone, options);
    EXPECT_EQ(device.playAsGuest().balance(), start + third);
    EXPECT_EQ(device.unconsumedPurchases(), 0);
}

TEST_P(Purchases, GoToThePlayerWhoPressedBuy) {
    Device device(*this, phone, options);
    const std::string guest = device.playAsGuest().player();
    device.send(IAPBuyEventType::BEGIN, 2);
    // The request was opened by the guest, but it is paid for while Alice plays. It has to wait
    // unconsumed, even over a reconnect, until the guest is back.
    device.signIn(Alice).answerMerge(false);
    const std::string alice = device.player();
    device.tap("sandbox-buy");
    device.reconnect();
    EXPECT_EQ(device.balance(), start);
    EXPECT_EQ(device.unconsumedPurchases(), 1);

    device.signOut();
    EXPECT_EQ(device.playAsGuest().balance(), start + third);
    EXPECT_EQ(stored(guest), start + third);
    EXPECT_EQ(stored(alice), start);
}

TEST_P(Purchases, SettleTheStakeOfASpinThatIsUnderWay) {
    Device device(*this, phone, options);
    device.playAsGuest().data().deductFromBalance(50);
    device.buy(5);
    // The write for the purchase takes the open stake along: 10,000 + 75,000 - 50 = 84,950. The
    // win of 20 follows with a later write, giving 84,970.
    EXPECT_EQ(stored(device.player()), start + smallest - 50);
    device.data().addToBalance(20);
    device.settle();
    EXPECT_EQ(device.balance(), start + smallest - 30);
    EXPECT_EQ(stored(device.player()), start + smallest - 30);
}

/// Knows no prices, and sells something that the shop does not offer.
struct BrokenStore : extensions::IStoreBilling {
    explicit BrokenStore(const bool& ready) : ready(ready) {}

    // Answers through later() and not inside the call. The lambda copies the answer and the value,
    // because the parameters are gone by the time it runs.
    static void reply(const Owner& owner, auto answer, auto value) {
        runtime::later(owner, [=] { answer(value); });
    }

    bool isAvailable() const override { return ready; }
    void start(const Owner& owner, const std::string&, std::function<void(bool)> answer) override {
        reply(owner, answer, ready);
    }
    void
    loadProductDetails(const Owner& owner, const std::vector<std::string>&,
                       std::function<void(std::optional<std::vector<extensions::ProductDetails>>)> answer) override {
        reply(owner, answer, std::nullopt);
    }
    void purchase(const Owner& owner, const std::string&, const std::string& buyerId,
                  std::function<void(const PurchaseResult&)> answer) override {
        reply(owner, answer, PurchaseResult{PurchaseResult::Outcome::Success, {"net.other.sticker6", "paid", buyerId}});
    }
    void loadInventory(const Owner& owner,
                       std::function<void(std::optional<std::vector<extensions::Purchase>>)> answer) override {
        reply(owner, answer, std::nullopt);
    }
    // Nothing from this store may be credited, so nothing may be consumed either.
    void consume(const Owner&, const std::string&, std::function<void(bool)>) override { ADD_FAILURE(); }

    // Refers to the test's own variable, so the test can change the state of a store that is
    // already installed. The variable must outlive the store.
    const bool& ready;
};

TEST_P(Purchases, AStoreThatMisbehavesCreditsNothing) {
    bool ready = false;
    options.equip = [&](auto& extensions) { extensions.billing = std::make_unique<BrokenStore>(ready); };
    Device device(*this, phone, options);
    const auto& notStarted = device.playAsGuest().hear(IAPLoadEventType::FAILED);
    const auto& noDetails = device.hear(IAPEventType::ERROR);
    const auto& notBought = device.hear(IAPBuyEventType::FAILED);
    // The first round fails at the start of the store, the second gets past it and fails at the
    // product details. Each list therefore ends with one entry, and the first does not grow in the
    // second round.
    for (const bool starts : {false, true}) {
        ready = starts;
        device.send(IAPLoadEventType::BEGIN);
        device.settle();
        EXPECT_EQ(notStarted.size(), 1);
        EXPECT_EQ(noDetails.size(), starts);
    }
    device.send(IAPBuyEventType::BEGIN, 0);
    device.settle();
    EXPECT_EQ(notBought.size(), 1);
    EXPECT_EQ(device.balance(), start);
}

} // namespace
} // namespace korvana::shell
