#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvana::backend {

/// The device's random secret, and the records for which the service takes it as a proof. The secret never changes: it
/// is written once into two files, so that a damaged one is made again from the other, and it is read from a damaged
/// file wherever it is still whole in it. Each file carries a check of the secret beside it, by which a changed digit
/// shows: where the two differ, the one whose check agrees wins, and where neither can show it, or both do, neither
/// does, and neither is written over. The keys of the records that it proves do change, and have a file of their own;
/// they are only names, and a damaged list of them leaves the secret as it is. Only their owner can read the files. The
/// service knows only the secret's hash.
class DeviceSecret {
public:
    static constexpr auto file = "app-storage:/deviceSecret.json";
    static constexpr auto copyFile = "app-storage:/deviceSecret.copy.json";
    /// Older files kept the keys beside the secret, where they are read once, when this file is written from them.
    static constexpr auto proofsFile = "app-storage:/deviceProofs.json";

    /// A secret that was kept, and can be read from neither of its files, or is two: each file holds a whole one.
    struct Loss {
        /// Each damaged file, and the name that startAnew() sets it aside as. Empty when both are gone, which the list
        /// of what it proved, written after them, tells.
        std::vector<std::pair<std::string, std::filesystem::path>> damaged;
        /// Both files hold a secret that shows itself whole, and they differ: one was put in the other's place, and
        /// either may be the player's own.
        bool differ = false;
    };

    /// Reads the files, or draws a new secret, which is written together with the first record that it proves. A
    /// file that the other makes whole again is set aside first; files that are both beyond reading are left where
    /// they are, as a loss for the player to decide on.
    DeviceSecret();

    /// Never log it.
    const std::string& value() const { return secret_; }

    /// The secret was read from a file, so the service may know it.
    bool isKept() const { return kept_; }

    /// Neither file can be read, and the player has not yet chosen to start anew.
    const std::optional<Loss>& loss() const { return loss_; }
    /// Gives up the secret that is lost, or gone: sets its damaged files aside under the names that the loss gave, and
    /// keeps a new secret, which proves nobody yet. Throws when either cannot be done; what was set aside stays aside.
    void startAnew();

    bool proves(const std::string& key) const;
    /// Of the records that it proves, the one that was proved last: the player whom the device played last as its own.
    /// None when the file does not tell: it names several, and was written before it kept them in that order.
    std::optional<std::string> provedLast() const;
    /// A record that is proved again becomes the last. Throws, and changes nothing but the secret's own files, when a
    /// file cannot be written.
    void setProves(const std::string& key, bool proves);

private:
    /// Takes the secret from its files, and makes a damaged or missing one whole again, or notes the loss. Gives the
    /// file that it was taken from, when that parses.
    nlohmann::json readSecret();
    /// The players named in a file, when its list of them is whole.
    void takeKeys(const std::string& address, const nlohmann::json& stored);
    /// Writes one of the secret's files, as the secret is.
    void write(std::size_t at);
    /// Writes each of them that is not on the disk yet.
    void keep();
    /// The players' list, and whether it is in the order in which they were last proved.
    void writeProofs(const std::vector<std::string>& keys, bool ordered);

    std::string secret_;
    bool kept_ = false;
    /// Which of `file` and `copyFile` hold the secret as it is.
    std::array<bool, 2> written_{};
    std::optional<Loss> loss_;
    /// In the order in which they were last proved, when `ordered_`.
    std::vector<std::string> keys_;
    bool ordered_ = true;
};

} // namespace korvana::backend
