#include "platform/backend/device_secret.h"

#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/digest.h"
#include "platform/runtime/files.h"
#include "platform/sqlite/sqlite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string_view>

namespace korvana::backend {
namespace {

constexpr std::size_t secretBytes = 32;

/// Written beside the keys since they are kept in the order in which they were last proved. Older files kept them
/// sorted.
constexpr auto orderMember = "order";
constexpr auto lastProvedLast = "last proved last";

constexpr std::array secretFiles{DeviceSecret::file, DeviceSecret::copyFile};

bool isSecret(const std::string& text) {
    return text.size() == 2 * secretBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// Written beside the secret, so that each file tells by itself whether the secret in it is whole: a changed digit
/// still leaves 64 of them. It guards against damage, not against anybody, and tells nothing that the file does not.
constexpr auto checkMember = "check";
constexpr std::size_t checkBytes = 16;

std::string secretCheck(const std::string& secret) {
    // Under a purpose of its own, so that the check is no other hash of the secret (the service's among them). It is
    // no secret: the check only guards against damage.
    return runtime::digestOf("the device's secret, whole", secret);
}

/// The value of a member `"name": "…"` that is `digits` lowercase hexadecimal digits, in a file that may not parse: the
/// first such member, by a scan that passes each byte a bounded number of times, however the file is damaged, and takes
/// no more than the digits.
std::optional<std::string> hexMember(std::string_view text, std::string_view name, std::size_t digits) {
    const std::string quoted = '"' + std::string(name) + '"';
    const auto blanksFrom = [text](std::size_t at) {
        const std::size_t end = text.find_first_not_of(" \t\n\r", at);
        return end == std::string_view::npos ? text.size() : end;
    };
    for (std::size_t found = text.find(quoted); found != std::string_view::npos; found = text.find(quoted, found + 1)) {
        std::size_t at = blanksFrom(found + quoted.size());
        if (at == text.size() || text[at] != ':')
            continue;
        at = blanksFrom(at + 1);
        if (text.size() - at < digits + 2 || text[at] != '"' || text[at + 1 + digits] != '"')
            continue;
        const std::string_view value = text.substr(at + 1, digits);
        if (value.find_first_not_of("0123456789abcdef") == std::string_view::npos)
            return std::string(value);
    }
    return std::nullopt;
}

/// What one of the secret's files holds.
struct SecretFile {
    enum class State {
        Gone,
        Unreadable,
        /// The secret, from a file of a version that wrote no check, or whose check is beyond reading.
        Unchecked,
        /// The secret, and its check agrees.
        Checked,
    };
    State state = State::Gone;
    std::string secret;
    /// It parses, and can be kept as it is where it holds the secret that is used.
    bool intact = false;
    /// The whole file, when it parses.
    nlohmann::json stored;
};

/// Whether the check that a file holds beside its secret, if any, shows the secret whole.
SecretFile::State judged(const std::string& secret, const std::optional<std::string>& check) {
    using State = SecretFile::State;
    if (!check)
        return State::Unchecked;
    // Else a digit changed in the secret or in its check.
    return *check == secretCheck(secret) ? State::Checked : State::Unreadable;
}

SecretFile readSecretFile(const std::string& address) {
    using State = SecretFile::State;
    if (!runtime::exists(address))
        return {};
    std::string text;
    try {
        text = runtime::readFile(address);
    } catch (const std::exception&) {
        return {.state = State::Unreadable};
    }
    try {
        auto stored = nlohmann::json::parse(text);
        if (const std::string secret = stored.at("secret"); isSecret(secret)) {
            const auto check = stored.find(checkMember);
            const State state =
                judged(secret, check == stored.end()
                                   ? std::nullopt
                                   : std::optional(check->is_string() ? check->get<std::string>() : std::string()));
            if (state == State::Unreadable)
                return {.state = state};
            return {.state = state, .secret = secret, .intact = true, .stored = std::move(stored)};
        }
    } catch (const std::exception&) {
    }
    // A file cut short, or with a byte changed elsewhere, still holds the secret whole, and perhaps its check.
    const auto secret = hexMember(text, "secret", 2 * secretBytes);
    if (!secret)
        return {.state = State::Unreadable};
    const State state = judged(*secret, hexMember(text, checkMember, 2 * checkBytes));
    if (state == State::Unreadable)
        return {.state = state};
    return {.state = state, .secret = *secret};
}

} // namespace

DeviceSecret::DeviceSecret() : secret_(randomToken(secretBytes)) {
    const nlohmann::json stored = readSecret();
    if (runtime::exists(proofsFile))
        readStoredJson(proofsFile, [this](const nlohmann::json& proofs) { takeKeys(proofsFile, proofs); });
    if (runtime::exists(proofsFile) || !kept_)
        return;
    // Older files kept the players beside the secret; and a damaged list is set aside. Without a list beside it, a
    // secret whose files are later both lost would look as if it had never been kept, and a new guest would be made
    // in silence.
    if (stored.contains("proves"))
        takeKeys(file, stored);
    try {
        writeProofs(keys_, ordered_);
    } catch (const std::exception& error) {
        console(std::string(proofsFile) + " cannot be written: " + error.what());
    }
}

nlohmann::json DeviceSecret::readSecret() {
    using State = SecretFile::State;
    const std::array files{readSecretFile(file), readSecretFile(copyFile)};
    const auto in = [&files](State state) { return std::ranges::find(files, state, &SecretFile::state); };
    // A file that shows its secret whole wins over one that cannot; of two that cannot, neither wins where they differ.
    // Two that both show themselves whole and differ are no damage but a file put in the other's place, by a copy or a
    // restore, and either may be the player's own: neither wins, and neither is written over.
    auto chosen = in(State::Checked);
    const bool differ =
        std::ranges::count(files, State::Checked, &SecretFile::state) == 2 && files[0].secret != files[1].secret;
    if (differ) {
        console("The two files of the device's secret each hold a whole secret, and they differ");
        chosen = files.end();
    } else if (chosen == files.end()) {
        chosen = in(State::Unchecked);
        if (std::ranges::count(files, State::Unchecked, &SecretFile::state) == 2 &&
            files[0].secret != files[1].secret) {
            console("The two files of the device's secret hold different secrets, and neither shows which is whole");
            chosen = files.end();
        }
    }
    if (chosen == files.end()) {
        Loss loss{.differ = differ};
        for (std::size_t at = 0; at < files.size(); ++at)
            if (files[at].state != State::Gone)
                loss.damaged.emplace_back(secretFiles[at], sqlite::asideName(runtime::resolve(secretFiles[at])));
        // The list is written only after the secret: beside it, a secret whose files are both gone was kept once.
        if (!loss.damaged.empty() || runtime::exists(proofsFile)) {
            if (!differ)
                console("The device's secret can be read from neither of its files");
            loss_ = std::move(loss);
        }
        return {};
    }
    secret_ = chosen->secret;
    kept_ = true;
    for (std::size_t at = 0; at < files.size(); ++at)
        written_[at] = files[at].intact && files[at].secret == secret_;
    // Only the first file ever held the players' names.
    nlohmann::json stored = written_[0] ? files[0].stored : nlohmann::json();
    // Made whole again from the other, and so is a file that holds another secret than the one that showed itself
    // whole; a file that cannot be set aside is not written over.
    for (std::size_t at = 0; at < files.size(); ++at) {
        if (written_[at])
            continue;
        try {
            if (files[at].state != State::Gone)
                setAsideDamaged(secretFiles[at], sqlite::asideName(runtime::resolve(secretFiles[at])));
            write(at);
        } catch (const std::exception& error) {
            console(std::string(secretFiles[at]) + " cannot be made again: " + error.what());
        }
    }
    return stored;
}

void DeviceSecret::takeKeys(const std::string& address, const nlohmann::json& stored) {
    const auto proved = stored.find("proves");
    if (proved == stored.end() || !proved->is_array() ||
        !std::ranges::all_of(*proved, [](const nlohmann::json& key) { return key.is_string(); })) {
        // The service still knows what the secret proves.
        console(address + " names its players in a damaged list, which is left out; the secret is kept");
        return;
    }
    for (const std::string key : *proved)
        if (std::ranges::find(keys_, key) == keys_.end())
            keys_.push_back(key);
    const auto order = stored.find(orderMember);
    ordered_ = (order != stored.end() && *order == lastProvedLast) || keys_.size() < 2;
}

void DeviceSecret::write(std::size_t at) {
    runtime::writeFile(secretFiles[at],
                       nlohmann::json{{"secret", secret_}, {checkMember, secretCheck(secret_)}}.dump());
    written_[at] = true;
    kept_ = true;
}

void DeviceSecret::keep() {
    for (std::size_t at = 0; at < secretFiles.size(); ++at)
        if (!written_[at])
            write(at);
}

void DeviceSecret::writeProofs(const std::vector<std::string>& keys, bool ordered) {
    nlohmann::json proofs{{"proves", keys}};
    if (ordered)
        proofs[orderMember] = lastProvedLast;
    runtime::writeFile(proofsFile, proofs.dump());
}

void DeviceSecret::startAnew() {
    if (kept_ && !loss_)
        return;
    if (loss_)
        for (const auto& [address, aside] : loss_->damaged)
            setAsideDamaged(address, aside);
    loss_.reset();
    // The list first: a kill before the new secret is kept leaves it gone, to be asked about again, and never beside
    // the names of the players that the old one proved.
    writeProofs({}, true);
    keys_.clear();
    ordered_ = true;
    written_ = {};
    keep();
}

bool DeviceSecret::proves(const std::string& key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

std::optional<std::string> DeviceSecret::provedLast() const {
    return keys_.empty() || !ordered_ ? std::nullopt : std::optional(keys_.back());
}

void DeviceSecret::setProves(const std::string& key, bool proves) {
    if (proves ? provedLast() == key : !this->proves(key))
        return;
    // Of names in no known order, only one that is proved now would be known to be the last: the others are left to
    // the service, which still knows what the secret proves.
    auto keys = ordered_ ? keys_ : std::vector<std::string>();
    std::erase(keys, key);
    if (proves)
        keys.push_back(key);
    keep();
    writeProofs(keys, true);
    keys_ = std::move(keys);
    ordered_ = true;
}

} // namespace korvana::backend
