/*
 * Gathers rows into one map in three passes, where the first value read for a key stays. Each pass
 * keeps what it reached before an error, and the last one looks up just the keys still absent.
 * Errors are not reported: a file that cannot be opened gives an empty map.
 */
#include "engine/DamagedDatabaseReader.h"

#include <sqlite3.h>

#include <set>

namespace tenfold {
namespace {

const char* ColumnText(sqlite3_stmt* statement, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

// Steps a query until it ends or fails, handing each row to the visitor.
template <typename Visitor>
void StepRows(sqlite3* database, const char* sql, Visitor&& visit) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
        // Any result but a row ends the loop, so a damaged page looks the same as the end of the
        // table.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            visit(statement);
        }
    }
    sqlite3_finalize(statement);
}

void LookUpOne(sqlite3* database, const std::string& key, std::map<std::string, std::string>& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT value FROM variables WHERE key = ?1", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            if (const char* value = ColumnText(statement, 0)) {
                rows.emplace(key, value);
            }
        }
    }
    sqlite3_finalize(statement);
}

}  // namespace

std::map<std::string, std::string> DamagedDatabaseReader::ReadableRows(const std::filesystem::path& databaseFile) {
    std::map<std::string, std::string> rows;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(databaseFile.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it is closed here too; closing
        // null does nothing.
        sqlite3_close_v2(database);
        return rows;
    }
    auto keep = [&rows](sqlite3_stmt* row) {
        const char* key = ColumnText(row, 0);
        const char* value = ColumnText(row, 1);
        if (key && value) {
            rows.emplace(key, value);
        }
    };
    StepRows(database, "SELECT key, value FROM variables ORDER BY rowid", keep);
    // If rows 40 to 60 of 100 are unreadable, the first scan yields 1 to 39 and this one 100 down
    // to 61.
    StepRows(database, "SELECT key, value FROM variables ORDER BY rowid DESC", keep);
    std::set<std::string> indexedKeys;
    // Asking for the key alone lets the index answer without the table's pages. INDEXED BY makes
    // the query fail rather than fall back to another plan.
    StepRows(database, "SELECT key FROM variables INDEXED BY sqlite_autoindex_variables_1 ORDER BY key",
             [&indexedKeys](sqlite3_stmt* row) {
                 if (const char* key = ColumnText(row, 0)) {
                     indexedKeys.insert(key);
                 }
             });
    for (const std::string& key : indexedKeys) {
        if (!rows.contains(key)) {
            LookUpOne(database, key, rows);
        }
    }
    sqlite3_close_v2(database);
    return rows;
}

}  // namespace tenfold
