#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The library's own types, which only this folder's source looks into.
struct sqlite3;
struct sqlite3_stmt;

namespace korvana::sqlite {

/// A failure that SQLite reported, with its precise code and the system's own error, when there was one.
class Error : public std::runtime_error {
public:
    Error(const std::string& what, int code, int systemError = 0)
        : std::runtime_error(what), code_(code), systemError_(systemError) {}

    /// SQLite's extended result code.
    int code() const { return code_; }
    int primary() const { return code_ & 0xff; }
    /// The system's errno of the failure; 0 when there was none.
    int systemError() const { return systemError_; }

    /// For want of room on the disk, whether SQLite says so or only the system does: growing the index of a log on a
    /// full disk is "a disk I/O error" to SQLite.
    bool full() const;
    /// The file is not one that SQLite wrote, or is garbled where SQLite keeps its own structure.
    bool damage() const;
    /// Another connection held the file for longer than this one would wait for it.
    bool busy() const;
    /// Another connection holds the file, whether this one waited for it or not.
    bool locked() const;
    /// SQLite may not write the file, or opened it for reading only.
    bool readOnly() const;
    /// A change would have given a unique key, or a primary key, a second row.
    bool conflict() const;
    /// A change would have left a row without a value where its column needs one.
    bool missingValue() const;

private:
    int code_;
    int systemError_;
};

/// One connection to a SQLite file, used by one thread at a time. Opening it never leaves a handle behind when it
/// throws.
class Database {
public:
    enum Access {
        /// Made where it is missing.
        readWrite,
        /// A file that must be there already.
        existing,
        readOnly,
    };

    /// Throws Error.
    explicit Database(const std::filesystem::path& file, Access access = readWrite);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    const std::filesystem::path& file() const { return file_; }

    /// Runs statements that take no values; throws Error.
    void run(const char* sql);
    void run(const std::string& sql) { run(sql.c_str()); }
    /// How long a statement waits for another connection's lock on the file.
    void waitForLocks(int milliseconds);
    std::int64_t lastRow() const;
    bool inTransaction() const;
    /// Ends the statement that runs on this connection at its next step, with an error. Any thread may call it, for as
    /// long as the connection lives.
    void interrupt();
    /// Takes back the transaction that is open, if SQLite has not taken it back itself already. Throws nothing.
    void rollBack() noexcept;
    /// Closing leaves the log as it is, where SQLite would copy it into the file first: only an explicit checkpoint
    /// takes it in, and a damaged file is set aside with its log as it was found.
    void keepLogOnClose();

    /// Throws the error that SQLite reports for `result`, in its words.
    [[noreturn]] void fail(int result) const;

private:
    friend class Statement;
    friend void copy(Database& from, Database& to);

    std::filesystem::path file_;
    sqlite3* handle_ = nullptr;
};

/// A prepared statement. Its values are bound by place, from 1.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// The place of the parameter of that name, such as "$2", where the statement names it; 0 where it does not.
    int placeOf(const std::string& name) const;

    Statement& bind(int place, std::string_view text);
    Statement& bind(int place, std::int64_t number);
    Statement& bind(int place, double number);
    Statement& bindNull(int place);

    /// Whether a row came; throws Error.
    bool step();
    /// Steps to its end, and is ready for new values afterwards, whether it failed or not.
    void runOnce();
    /// Ready for new values.
    void reset();

    int columns() const;
    std::int64_t number(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;
    bool isText(int column) const;

private:
    Database& database_;
    sqlite3_stmt* handle_ = nullptr;
};

/// A transaction that is taken back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    Database& database_;
    bool done_ = false;
};

/// Copies every page of `from` over `to`, as they are at one moment, with SQLite's backup. Throws Error, in the words
/// of `to`'s connection.
void copy(Database& from, Database& to);

enum class Depth {
    /// The structure of every page, without comparing the indexes with their tables.
    Quick,
    /// Every table and its indexes.
    Full,
};

/// "ok", or the first thing that SQLite's check of the file (or of one table and its indexes) finds wrong. Throws
/// Error when the check cannot run to its end, which damage may be the cause of.
std::string verdictOn(Database& database, Depth depth, std::string_view table = {});

/// Waits until the file, or the folder, is on the disk. Throws std::filesystem::filesystem_error.
void sync(const std::filesystem::path& path);

/// The files that SQLite keeps beside a database, which belong to it.
inline constexpr std::string_view journals[] = {"-wal", "-shm", "-journal"};

/// A name for a damaged database beside it that no earlier one has, with the local time: "records.sqlite" gives
/// "records.damaged-20261230-001500.sqlite".
std::filesystem::path asideName(const std::filesystem::path& file);

/// The name under which a set-aside that a kill cut short put the database's journals, while the database stayed.
std::optional<std::filesystem::path> cutAside(const std::filesystem::path& file);

/// Moves a damaged database out of the way under `asideName`, its journals first, so that nothing of them is ever read
/// with another file of its name, and waits for the folder; a set-aside that a kill cut short goes on under the name
/// that it gave the journals. Nothing is deleted. Gives the new name; throws std::filesystem::filesystem_error.
std::filesystem::path setAside(const std::filesystem::path& file);
/// The same under a name that was chosen earlier with `asideName`, which the player may have been told.
void setAside(const std::filesystem::path& file, const std::filesystem::path& aside);

/// Moves the journals of one database beside another name.
void moveJournals(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace korvana::sqlite
