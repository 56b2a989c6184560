/*
 * Turns the assets-URL configuration into folders, archive addresses and sizes, and answers for
 * the resolution class in use where the shell's and the pre-loader's folders lie. The parser's
 * methods pick an entry of the document and hand it to the readers in the unnamed namespace, which
 * build maps keyed by resolution identifier. Entries of "games" are keyed by game id besides. The
 * parser keeps only a pointer to the document, so initializeDataObject() has to come before any
 * fetch, and each fetch reads the document afresh.
 */
#include "shell/host/assets_url_config.h"

#include "core/layout/screen_model.h"
#include "platform/json/json_field.h"

#include <charconv>

namespace korvana::shell {
namespace {

// Asked anew at each call, so the model's answers follow the identifier in force then and not the
// one at the time its locations were set.
std::string_view resolution() {
    return core::ResolutionManager::instance().resolutionIdentifier();
}

// An absent field gives an empty map. The read may be a member function such as &JsonField::text,
// hence std::invoke, and the decay makes the map hold values even where the read returns a
// reference.
template <class Read>
auto byResolution(const std::optional<JsonField>& field, Read read) {
    core::ByResolution<std::decay_t<std::invoke_result_t<Read, JsonField>>> values;
    if (field)
        for (const auto& [identifier, value] : field->members())
            values[identifier] = std::invoke(read, value);
    return values;
}

/// Reads every entry of "games" whose key is a game id.
template <class Read>
auto byGame(const nlohmann::json& data, Read read) {
    std::map<int, std::invoke_result_t<Read, JsonField>> values;
    for (const auto& [key, entry] : JsonField(data)["games"].members()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key has to be a number that fits an int: "12" gives 12, while "12a", "x" and
        // an empty key are skipped. So entries that are not games can stand in the same group.
        if (error == std::errc() && end == key.data() + key.size())
            values[id] = read(entry);
    }
    return values;
}

core::AssetsLocInfoVO readLocation(const JsonField& entry) {
    const JsonField local = entry["local"];
    // A part that is not configured becomes an empty string; looking with find() first keeps its
    // absence from counting as an error.
    const auto text = [&local](std::string_view key) { return local.find(key) ? local[key].text() : std::string(); };
    return {.baseDir = byResolution(local.find("baseDir"), &JsonField::text),
            .imageResLocation = byResolution(local.find("imgRes"), &JsonField::text),
            .soundsLocation = text("sounds"),
            .dataLocation = text("data")};
}

// With the host "host/", the path "/a.zip" and the parameters "k=1", the address is
// "host/a.zip?k=1". The path has to bring its own leading slash, as the host's last one is cut.
// Without parameters no bare "?" is added.
core::ByResolution<std::string> readAddresses(const JsonField& entry, const core::DeploymentSettings& deployment) {
    std::string_view host = deployment.contentUrl;
    if (host.ends_with('/'))
        host.remove_suffix(1);
    std::string query = deployment.archiveAccessParameters;
    if (!query.empty() && !query.starts_with('?'))
        query.insert(0, 1, '?');
    return byResolution(entry["remote"],
                        [&](const JsonField& path) { return std::string(host) + path.text() + query; });
}

core::ByResolution<double> readSizes(const JsonField& entry) {
    return byResolution(entry["size"], &JsonField::number);
}

} // namespace

std::vector<std::string> AssetsLocationConfigModel::shellAssets() const {
    return shell_.fetchAllUrls(resolution());
}

std::vector<std::string> AssetsLocationConfigModel::preLoaderAssets() const {
    return preLoader_.fetchAllUrls(resolution());
}

std::string AssetsLocationConfigModel::getImageDirForShellAssets() const {
    return shell_.fetchImageUrl(resolution());
}

core::AssetsLocInfoVO AssetsUrlConfigParser::locationOf(std::string_view module) const {
    return readLocation(JsonField(*data_)[module]);
}

IAssetsUrlConfigParser::Addresses AssetsUrlConfigParser::fetchBasicAssetsRemoteUrl() const {
    return readAddresses(JsonField(*data_)["basicAssets"], deployment_);
}

IAssetsUrlConfigParser::Megabytes AssetsUrlConfigParser::fetchBasicAssetsSize() const {
    return readSizes(JsonField(*data_)["basicAssets"]);
}

core::GamesLocalURLConfigModel::Locations AssetsUrlConfigParser::fetchGameAssetsLocalInfo() const {
    using Keys = core::AssetsUrlConfigConstants;
    // The parts shared by the games lie inside "games" too, under a key of their own, and are read
    // in the same form as a single game's entry.
    const JsonField common = JsonField(*data_)["games"][Keys::GAME_COMMON_ASSETS];
    return {.games = byGame(*data_, readLocation),
            .commonMainGame = readLocation(common[Keys::MAIN_GAME_ASSETS]),
            .commonBonus = readLocation(common[Keys::BONUS_GAME_ASSETS])};
}

std::map<int, IAssetsUrlConfigParser::Addresses> AssetsUrlConfigParser::fetchGameAssetsRemoteUrl() const {
    return byGame(*data_, [this](const JsonField& entry) { return readAddresses(entry, deployment_); });
}

std::map<int, IAssetsUrlConfigParser::Megabytes> AssetsUrlConfigParser::fetchGameAssetsSize() const {
    return byGame(*data_, readSizes);
}

} // namespace korvana::shell
