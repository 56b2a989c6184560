/*
 * Lets a test act as the player on the game's account code without any views. Actions dispatch the
 * events that views would send, listeners note in `screen` what the shell would show in reply, and
 * `settle` lets the answers arrive before an action returns. Mappings and listeners have to be in
 * place before the constructor's closing `reconnect` sends the first request. The query helpers go
 * round the game and use the service's SQLite file directly.
 */
#include "tests/shell/account/device.h"

#include "core/services/file_system_service.h"
#include "platform/display/inspect.h"
#include "shell/account/account.h"
#include "shell/config/app_config.h"
#include "shell/host/session.h"

namespace korvana::shell {
namespace {

// Runs inside the constructor's initialiser list, so a test's replacements are in the set before
// the extensions manager is built from it.
extensions::Extensions equipped(extensions::Extensions extensions, const DeviceOptions& options) {
    if (options.equip)
        options.equip(extensions);
    return extensions;
}

} // namespace

// The enum value becomes the last digit: Alice, 1, gives 100000000000001.
std::string socialIdOf(Account account) {
    return "10000000000000" + std::to_string(account);
}

// Returns only the first column of the row, or a default `SqlValue` when the statement gives no
// row.
service::SqlValue AccountTest::query(const std::string& sql, const service::SqlRow& values) {
    std::optional<service::SqlRow> row;
    service::openSqlite(host.path() / "records.sqlite")->use([&](auto& database) { row = database.run(sql, values); });
    return row ? row->front() : service::SqlValue();
}

double AccountTest::stored(const std::string& playerId, const std::string& column) {
    // The column name is pasted into the text because a bound parameter can only stand for a
    // value.
    return std::get<double>(query("SELECT " + column + " FROM PlayerObjects WHERE key = $1", {playerId}));
}

std::string AccountTest::storedFbId(const std::string& playerId) {
    return std::get<std::string>(query("SELECT fbId FROM PlayerObjects WHERE key = $1", {playerId}));
}

int AccountTest::recordCount() {
    return static_cast<int>(std::get<double>(query("SELECT count(*) - 1 FROM PlayerObjects")));
}

void Device::show(const auto& event, Screen shown) {
    // The network-lost pop-up covers whatever comes after it.
    context.events().listen(event, *this, [this, shown] { screen = screen == Screen::NetworkLost ? screen : shown; });
}

Device::Device(AccountTest& test, const test::TempFolder& folder, const DeviceOptions& options)
    : runtime({.applicationFolder = folder.path() / "app",
               .dataFolder = folder.path(),
               .platform = options.platform,
               .virtualClock = true}),
      config({.serviceUrl = test.network.address()}),
      extensions(equipped(sandboxExtensions(stage, config), options), config) {
    show(SessionEventType::SESSION_INIT_REQ, Screen::Empty);
    show(PlayerLoginEventType::SHOW_REQ, Screen::Login);
    show(PlayerLoginEventType::HIDE_REQ, Screen::Empty);
    show(MergeAccountsEventType::MERGE_REQ, Screen::MergeQuestion);
    show(PlayerDataEventType::INITIALIZED, Screen::Lobby);
    show(NetworkEventType::ERROR, Screen::NetworkLost);

    mvc::Injector& injector = context.injector();
    injector.mapValue<core::ConfigVO>(config);
    injector.mapClass<core::FileSystemService>();
    injector.mapSingleton<core::ISessionModel, SessionModel>();
    injector.mapSingleton<core::IAppConfigModel, AppConfigModel>();
    injector.get<core::IAppConfigModel>().setXpNeeded({0, 1000, 3000});
    // Indices 1 and 2 share level 2, which lets a test see that only the first of them is
    // announced.
    injector.get<core::IAppConfigModel>().setMinLevelsForUnlock({0, 2, 2});
    mapAccount(context);
    reconnect();
}

Device::~Device() {
    // The writes are finished here in the body because the members they need are destroyed right
    // after it.
    if (!killed)
        runtime.finishWrites();
}

void Device::reconnect() {
    // Cleared before the request goes out: `show` never replaces NetworkLost, so the new session's
    // screens would otherwise go unnoticed.
    screen = Screen::Empty;
    send(ApplicationEventType::INITIALIZE_REQ);
    settle();
}

Device& Device::playAsGuest() {
    EXPECT_EQ(screen, Screen::Login);
    send(PlayerLoginEventType::LOGIN_AS_GUEST);
    closeLoginScreen();
    return *this;
}

void Device::askToSignIn() {
    send(FacebookEventType::FB_CONNECT_REQ);
    closeLoginScreen();
}

void Device::closeLoginScreen() {
    // Hiding comes before settling, and only if the login is still shown. A HIDE_REQ after
    // INITIALIZED would turn Lobby back into Empty.
    if (screen == Screen::Login)
        send(PlayerLoginEventType::HIDE_REQ);
    settle();
}

Device& Device::signIn(Account account) {
    askToSignIn();
    tap("sandbox-account-" + std::to_string(account));
    settle();
    return *this;
}

void Device::signOut() {
    send(FacebookEventType::FB_DISCONNECT_REQ);
    settle();
}

void Device::answerMerge(bool confirm) {
    EXPECT_EQ(screen, Screen::MergeQuestion);
    send(confirm ? MergeAccountsEventType::MERGE_CONFIRM : MergeAccountsEventType::MERGE_CANCEL);
    settle();
}

void Device::buy(int row) {
    send(IAPBuyEventType::BEGIN, row);
    // Nothing settles in between, so the dialog must be on the stage as soon as the event's turn
    // ends.
    tap("sandbox-buy");
    settle();
}

void Device::tap(std::string_view name) {
    const display::DisplayObject* const button = display::findShown(stage, name);
    // A failed ASSERT leaves only this function; the caller goes on without the tap.
    ASSERT_TRUE(button) << name << " is not shown";
    Turn::run([&] { stage.tap(button->stageBounds().center()); });
}

std::string Device::player() {
    return context.injector().get<core::ISessionModel>().playerId();
}

std::string Device::loginFile() {
    constexpr auto address = "app-storage:/loginInfo.txt";
    return runtime::exists(address) ? runtime::readFile(address) : "";
}

std::size_t Device::unconsumedPurchases() {
    std::size_t count = 0;
    ExtensionsManager::billing().loadInventory(*this, [&](const auto& inventory) { count = inventory.value().size(); });
    // The callback writes to a local by reference, so it has to run before the return.
    settle();
    return count;
}

} // namespace korvana::shell
