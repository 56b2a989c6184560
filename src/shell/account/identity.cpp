/*
 * Draws and checks player ids, keeps the device's player id in the login file, and opens backend
 * connections with the proofs that each one needs. LoginInfoService weighs the id in the file
 * against the device's secret, and BackendAccess asks it whose id is saved before it picks the
 * proofs for a connection. Both work on the same DeviceSecret. A new proof is noted after the
 * service has accepted the request, and a refusal for want of ownership strikes it off again. If a
 * new proof cannot be written down, the session is stopped.
 */
#include "shell/account/identity.h"

#include "core/vos/config_vo.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/secure_random.h"
#include "shell/account/social_profile.h"
#include "shell/events/session_events.h"
#include "shell/host/start_up.h"

#include <random>

namespace korvana::shell {

using core::ConfigVO;

constexpr std::string_view idAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string PlayerId::draw() {
    runtime::SecureRandom random;
    // Both bounds are included, hence the -1: 36 characters give the indexes 0 to 35.
    std::uniform_int_distribution<std::size_t> index(0, idAlphabet.size() - 1);
    std::string id(UID_PREFIX);
    for (std::size_t count = 0; count < UID_RANDOM_PART_LENGTH; ++count)
        id += idAlphabet[index(random)];
    return id;
}

bool PlayerId::isWellFormed(std::string_view text) {
    // The length is 2 + 10 = 12. The prefix is made of letters from the same alphabet, so the
    // whole text can be searched at once; a capital or a dash fails there. The template's key
    // passes all the other tests, so it has to be ruled out by name.
    return text.size() == UID_PREFIX.size() + UID_RANDOM_PART_LENGTH && text.starts_with(UID_PREFIX) &&
           text.find_first_not_of(idAlphabet) == std::string_view::npos && text != INITIAL_PLAYER_DATA_KEY;
}

LoginInfoService::LoginInfoService(mvc::Injector& injector)
    : files_(injector.create<core::FileSystemService>()),
      parser_(injector.create<core::ILoginInfoParser>()),
      secret_(injector.get<backend::DeviceSecret>()) {}

bool LoginInfoService::isDevicePlayerIdExists() const {
    return files_->isFileExistsWith(ConfigVO::LOGIN_INFO_FILE);
}

std::optional<std::string> LoginInfoService::readFile() const {
    if (!isDevicePlayerIdExists())
        return std::nullopt;
    try {
        return files_->loadWritableFile(ConfigVO::LOGIN_INFO_FILE);
    } catch (const std::exception& error) {
        console(std::string("[Korvana Rovuv] The login file cannot be read: ") + error.what());
        // Callers see an unreadable file as a missing one. Because of that, idsToFindDevicePlayer
        // does not delete it: removal is kept for a file that was read and holds no id.
        return std::nullopt;
    }
}

std::optional<std::string> LoginInfoService::idIn(const std::optional<std::string>& content) const {
    if (!content)
        return std::nullopt;
    // The parser keeps the text for playerId, so this call has to come first.
    parser_->initialize(*content);
    const std::string id = parser_->playerId();
    return PlayerId::isWellFormed(id) ? std::optional(id) : std::nullopt;
}

std::optional<std::string> LoginInfoService::fetchSavedPlayerId() const {
    return idIn(readFile());
}

std::optional<std::string> LoginInfoService::fetchDevicePlayerId() const {
    const auto id = fetchSavedPlayerId();
    return id && secret_.proves(*id) ? id : std::nullopt;
}

std::optional<std::vector<std::string>> LoginInfoService::idsToFindDevicePlayer() const {
    // Content and id are kept apart because together they tell three cases: no readable file, a
    // file without a well-formed id, and a file that names someone.
    const auto content = readFile();
    const auto saved = idIn(content);
    if (saved && secret_.proves(*saved))
        return std::nullopt;
    // A secret that was drawn in this run proves nobody yet.
    if (!secret_.isKept()) {
        if (content && !saved) {
            // Gone from now on, so that it is reported once.
            files_->deleteAsync(std::string("app-storage:/") + ConfigVO::LOGIN_INFO_FILE);
            console("[Korvana Rovuv] The login file holds no player id, and has been removed");
        }
        return std::nullopt;
    }
    // Either may be what is damaged: a login id that the device does not prove, or a name in its list.
    std::vector<std::string> named;
    if (saved)
        named.push_back(*saved);
    // The file's id stands first, since the first name that the secret proves is the one found.
    // The comparison keeps one id from being named twice, and without a saved id it holds for any
    // last one.
    if (const auto last = secret_.provedLast(); last && PlayerId::isWellFormed(*last) && saved != last)
        named.push_back(*last);
    // An empty list is not the same as no value: the service is still asked, with nothing but the
    // secret to go by.
    return named;
}

void LoginInfoService::restoreDevicePlayer(const std::string& playerId) const {
    // The proof is written before the file. Should the file then fail, the player is still the one
    // proved last, and idsToFindDevicePlayer can name them on another try.
    secret_.setProves(playerId, true);
    savePlayerId(playerId);
    console("[Korvana Rovuv] The login file named nobody whom the device proves, and names the device's player again");
}

void LoginInfoService::savePlayerId(const std::string& playerId) const {
    files_->saveWritableFileAsUTFBytes(ConfigVO::LOGIN_INFO_FILE, parser_->formCompiledObject(playerId));
}

backend::LookUpConnection BackendAccess::lookUp() const {
    return backend::LookUpConnection(endpoint());
}

void BackendAccess::create(const Owner& owner, const std::string& playerId, bool social, const nlohmann::json& record,
                           backend::Done done, backend::Failed failed) const {
    // The handler copies all it needs, as the caller's references may be gone when the service
    // answers.
    const auto created = [=, this](const nlohmann::json&) {
        // A social record is made without the secret, so it is noted as not proved by it.
        if (const auto failure = noteProof(playerId, !social))
            stop(*failure, failed);
        else
            done();
    };
    // Exactly one proof goes along: the secret for a guest, the sign-in for a social record.
    connection(playerId, !social, social).create(owner, record, created, failed);
}

void BackendAccess::connect(const Owner& owner, const std::string& playerId, Connected done,
                            backend::Failed failed) const {
    // This asks whose id the file names, proved or not. A missing or malformed id makes it false.
    const bool devicesOwn = injector().create<LoginInfoService>()->fetchSavedPlayerId() == playerId;
    // The connection handed on carries less than the one that authenticates below. For the
    // device's own player it shows just the secret, so it outlasts a sign-out; for anyone else it
    // shows just the sign-in.
    const auto connected = [=, this, kept = connection(playerId, devicesOwn, !devicesOwn)] {
        if (devicesOwn) {
            // Read before noteProof, which would make it true in any case.
            const bool held = injector().get<backend::DeviceSecret>().proves(playerId);
            // A proof that was held already has only failed to move to the end, which is no reason to stop.
            if (const auto failure = noteProof(playerId, true); failure && !held)
                return stop(*failure, failed);
        }
        done(kept);
    };
    const auto refused = [=, this](const backend::Error& error) {
        // Otherwise every reconnect would offer the same proof in vain.
        if (error.type == backend::Error::notOwner)
            noteProof(playerId, false);
        // Whether the proof could be struck off makes no difference here: the refusal is passed on
        // either way.
        failed(error);
    };
    connection(playerId, devicesOwn, true).authenticate(owner, connected, refused);
}

backend::PlayerConnection BackendAccess::forLinking(const std::string& playerId) const {
    return connection(playerId, true, true);
}

void BackendAccess::reportFailure(const backend::Error& error) const {
    // Only a service whose records are on this device says so.
    if (error.type == backend::Error::insufficientStorage)
        return dispatch(ApplicationEventType::START_UP_FAILED, StartUpFailure{.reason = error.type, .noRoom = true});
    dispatch(NetworkEventType::ERROR);
}

backend::Endpoint BackendAccess::endpoint() const {
    const auto& config = injector().get<ConfigVO>();
    return {config.deployment.serviceUrl, config.BACKEND_GAME_ID};
}

backend::PlayerConnection BackendAccess::connection(const std::string& playerId, bool withSecret,
                                                    bool withSignIn) const {
    // A proof is fetched only when the caller asks for it, so a connection carries none that its
    // caller did not choose.
    return {endpoint(),
            {.userId = playerId,
             .deviceSecret = withSecret ? injector().get<backend::DeviceSecret>().value() : "",
             .socialToken = withSignIn ? injector().get<FbConnectService>().accessToken() : ""}};
}

std::optional<StartUpFailure> BackendAccess::noteProof(const std::string& playerId, bool holds) const {
    try {
        // A failed write throws. It becomes a return value because the callers differ: some stop
        // the session, others go on.
        injector().get<backend::DeviceSecret>().setProves(playerId, holds);
        return std::nullopt;
    } catch (const std::exception& error) {
        return startUpFailureOf(error);
    }
}

void BackendAccess::stop(const StartUpFailure& failure, const backend::Failed& failed) const {
    console("[Korvana Rovuv] The device cannot keep its proof: " + failure.reason);
    // This is no network error: the session that waited is given up first, so that the service only goes on.
    dispatch(ApplicationEventType::START_UP_FAILED, failure);
    failed({failure.reason});
}

} // namespace korvana::shell
