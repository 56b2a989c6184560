#pragma once

/// The layouts in which devices have written their store of unanswered saves, each in the SQL of the release that
/// wrote it, for tests that make a store of each.
namespace korvana::test {

/// The store as the first outbox wrote it: every save under the store's one name, each write id once.
inline constexpr auto firstLayout = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE device (name TEXT NOT NULL);
    CREATE TABLE saves (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL UNIQUE,
        change TEXT NOT NULL);
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL);
)";

/// As the last release wrote it: small pages, and no index of the write ids.
inline constexpr auto oneNameLayout = R"(
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    CREATE TABLE device (name TEXT NOT NULL);
    CREATE TABLE saves (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL);
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL);
)";

/// Each row with the name it was numbered under, its number from SQLite's counter.
inline constexpr auto namedLayout = R"(
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    CREATE TABLE device (name TEXT NOT NULL);
    CREATE TABLE saves (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL,
        device TEXT);
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL, device TEXT);
)";

/// Each name numbering its saves from 1, with the counter beside the name, and the rows' order a column of its own.
inline constexpr auto numberedLayout = R"(
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    CREATE TABLE device (name TEXT NOT NULL, sequence INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE saves (
        position INTEGER PRIMARY KEY,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL,
        device TEXT NOT NULL,
        sequence INTEGER NOT NULL);
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL, device TEXT);
)";

} // namespace korvana::test
