#include "platform/backend/kept_saves.h"

#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/work.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace korvana::backend {
namespace {

using nlohmann::json;

/// As the service takes them: 16 digits and small letters.
constexpr std::size_t writeIdBytes = 8;

json toJson(const KeptSave& save) {
    json stored{
        {"player", save.playerId}, {"writeId", save.writeId}, {"set", save.change.set}, {"add", save.change.add}};
    if (const auto& purchase = save.change.purchase)
        stored["purchase"] = {{"token", purchase->token}, {"coins", purchase->coins}};
    return stored;
}

KeptSave fromJson(const json& stored) {
    KeptSave save{stored.at("player"), stored.at("writeId"), {stored.at("set"), stored.at("add"), std::nullopt}};
    if (save.writeId.size() != 2 * writeIdBytes || !save.change.set.is_object() || !save.change.add.is_object())
        throw std::invalid_argument("not a save");
    if (const auto purchase = stored.find("purchase"); purchase != stored.end())
        save.change.purchase = PurchaseCredit{purchase->at("token"), purchase->at("coins")};
    return save;
}

/// Waits until what is at the path has reached the disk.
void syncPath(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    const int synced = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (synced != 0)
        throw std::system_error(error, std::generic_category(), path.string());
}

} // namespace

KeptSaves::KeptSaves() {
    readStoredJson(file, [this](const json& stored) {
        std::deque<KeptSave> saves;
        for (const json& save : stored.at("saves"))
            saves.push_back(fromJson(save));
        saves_ = std::move(saves);
    });
}

const KeptSave& KeptSaves::keep(const std::string& playerId, RecordChange change) {
    saves_.push_back({playerId, randomToken(writeIdBytes), std::move(change)});
    store();
    if (!std::exchange(flushDue_, true))
        runtime::later(*this, [this] { flush(); });
    return saves_.back();
}

void KeptSaves::drop(const std::string& writeId) {
    if (std::erase_if(saves_, [&](const KeptSave& save) { return save.writeId == writeId; }) > 0)
        // A drop that a power cut undoes only sends a save again, which its id makes harmless.
        store();
}

const KeptSave* KeptSaves::find(const std::string& writeId) const {
    const auto save = std::ranges::find(saves_, writeId, &KeptSave::writeId);
    return save == saves_.end() ? nullptr : &*save;
}

std::vector<std::string> KeptSaves::writeIdsOf(const std::string& playerId) const {
    std::vector<std::string> ids;
    for (const KeptSave& save : saves_)
        if (save.playerId == playerId)
            ids.push_back(save.writeId);
    return ids;
}

void KeptSaves::flush() {
    flushDue_ = false;
    // The file as the turn left it is already one that a killed process leaves whole. The wait for the disk, which
    // keeps it through a power cut too, takes milliseconds that a frame cannot spare, so it is the files' thread's:
    // that thread takes work in call order, and a later write of the file is synced by the flush that follows it.
    const std::filesystem::path path = runtime::resolve(file);
    runtime::attempt(*this,
                     {.lane = runtime::Lane::Files,
                      .isWrite = true,
                      .run =
                          [path](runtime::Job&) {
                              syncPath(path);
                              syncPath(path.parent_path());
                          }},
                     [](const std::optional<runtime::Failure>& failure) {
                         if (failure)
                             console("[Korvana Rovuv] The device could not keep its unanswered saves on its disk: " +
                                     failure->message);
                     });
}

void KeptSaves::store() {
    json saves = json::array();
    for (const KeptSave& save : saves_)
        saves.push_back(toJson(save));
    try {
        runtime::writeFile(file, json{{"saves", saves}}.dump(), runtime::Flush::No);
    } catch (const std::exception& error) {
        console(std::string("[Korvana Rovuv] The device could not keep its unanswered saves: ") + error.what());
    }
}

} // namespace korvana::backend
