#pragma once

#include "platform/backend/connections.h"
#include "platform/base/owner.h"

#include <deque>
#include <string>
#include <vector>

namespace korvana::backend {

/// A save and the id under which the service carries it out once, however often it comes.
struct KeptSave {
    std::string playerId;
    std::string writeId;
    RecordChange change;
};

/// The saves that the service has not answered yet, in the order in which they were made. They are kept in a file, so
/// that a save outlasts the process and the device: until the service has answered it, its coins are the device's
/// to deliver.
class KeptSaves : public Owner {
public:
    static constexpr auto file = "app-storage:/keptSaves.json";

    /// Reads what an earlier run left.
    KeptSaves();

    /// Gives the change an id and keeps it: in the file before it returns, so that no end of the process comes between
    /// a save and the screen that shows it, and on the disk itself a few milliseconds later, on a worker, so that a
    /// power cut loses it only in that moment. When the file cannot be written the save is still kept for this run, and
    /// that is said in the log.
    const KeptSave& keep(const std::string& playerId, RecordChange change);
    /// The service has answered it.
    void drop(const std::string& writeId);

    /// Nullptr once it has been dropped.
    const KeptSave* find(const std::string& writeId) const;
    /// In the order in which they were made.
    std::vector<std::string> writeIdsOf(const std::string& playerId) const;

private:
    void store();
    void flush();

    std::deque<KeptSave> saves_;
    /// The saves of one turn, a spin's stake and experience, are synced to the disk once.
    bool flushDue_ = false;
};

} // namespace korvana::backend
