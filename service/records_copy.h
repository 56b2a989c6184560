#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace korvana::service {

/// The last good copy of a SQLite records file, kept beside it ("records.sqlite" has "records.last-good.sqlite"), and
/// the two ways on when the file is found damaged: back to the copy, or a new file. A damaged file is never deleted: it
/// is set aside under a name with the time ("records.damaged-20261230-001500.sqlite"), with its journal.
///
/// Made for the file of one device, which the game's own service keeps: each call takes a moment per megabyte.
class RecordsCopy {
public:
    using Time = std::chrono::system_clock::time_point;

    explicit RecordsCopy(std::filesystem::path records);

    const std::filesystem::path& copy() const { return copy_; }

    /// Copies the records, which may be in use, beside the last copy, and checks the whole of the new copy: every table
    /// and index, which the service's own start leaves the write ids out of. Throws DamagedRecords when the records are
    /// damaged, and std::runtime_error when they cannot be copied; the last copy stays as it was.
    void prepare() const;
    /// Syncs what prepare() made and renames it over the last copy, which a kill leaves whole, old or new.
    void keep() const;

    /// When the copy was made; none when there is no copy, or when it is not sound itself.
    std::optional<Time> lastGood() const;

    /// Sets the damaged records aside and puts the copy in their place. The place is never empty on the way: a kill
    /// leaves the damaged file or the copy there. Throws std::runtime_error when there is no sound copy, or it cannot
    /// be written, leaving the records in their place.
    void goBack() const;

    /// The name that the damaged records would be set aside as now.
    std::filesystem::path asideName() const;
    /// Sets the damaged records aside, so that the next use makes new ones: under `as` when it is given, a name that
    /// asideName() gave earlier.
    void setAside(const std::optional<std::filesystem::path>& as = std::nullopt) const;

private:
    /// Where prepare() makes the new copy.
    std::filesystem::path draft() const;

    std::filesystem::path records_;
    std::filesystem::path copy_;
};

} // namespace korvana::service
