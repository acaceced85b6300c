#include "engine/StorageService.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include "engine/Log.h"

namespace tenfold {
namespace {

constexpr const char* kOwner = "StorageService";

std::string ErrorText(sqlite3* database) { return database ? sqlite3_errmsg(database) : "out of memory"; }

}  // namespace

StorageService::StorageService(std::filesystem::path databaseFile) : _databaseFile(std::move(databaseFile)) {
    std::error_code error;
    std::filesystem::create_directories(_databaseFile.parent_path(), error);
    if (Open() && LoadAll()) {
        return;
    }
    SetAside("it could not be read");
    if (!Open() || !LoadAll()) {
        Log::Error(kOwner, "no database could be started; progress of this run will not be kept");
        Close();
    }
}

StorageService::~StorageService() { Close(); }

bool StorageService::Open() {
    if (sqlite3_open_v2(_databaseFile.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Log::Warning(kOwner, "cannot open the database: " + ErrorText(_database));
        Close();
        return false;
    }
    sqlite3_busy_timeout(_database, 2000);
    return Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=NORMAL") &&
           Execute("CREATE TABLE IF NOT EXISTS variables (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
}

bool StorageService::LoadAll() {
    if (!_database) {
        return false;
    }
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(_database, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        Log::Warning(kOwner, "the database failed its integrity check");
        Close();
        return false;
    }
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_database, "SELECT key, value FROM variables", -1, &select, nullptr) != SQLITE_OK) {
        Log::Warning(kOwner, "cannot read the stored values: " + ErrorText(_database));
        Close();
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        if (key && value) {
            _stored[key] = value;
        }
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE) {
        Log::Warning(kOwner, "reading the stored values stopped: " + ErrorText(_database));
        _stored.clear();
        Close();
        return false;
    }
    return true;
}

void StorageService::SetAside(const std::string& reason) {
    Close();
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    _setAsideFile = _databaseFile;
    _setAsideFile += ".damaged-" + std::to_string(stamp);
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto from = _databaseFile;
        from += suffix;
        auto to = _setAsideFile;
        to += suffix;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, to, error);
        }
    }
    Log::Warning(kOwner, "the database was kept aside as " + _setAsideFile.filename().string() + " because " + reason +
                             "; a new one is started");
}

void StorageService::Close() {
    if (_database) {
        sqlite3_close_v2(_database);
        _database = nullptr;
    }
}

bool StorageService::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(_database, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        Log::Warning(kOwner, std::string("statement failed: ") + (message ? message : ErrorText(_database)));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool StorageService::HasUnsavedChange(IStoredValue* value) const {
    return value->IsDirty() || std::find(_unsaved.begin(), _unsaved.end(), value) != _unsaved.end();
}

void StorageService::Untrack(IStoredValue& value) {
    if (_database && HasUnsavedChange(&value)) {
        _batch.assign(1, &value);
        if (!Save()) {
            Log::Warning(kOwner, "the last change of " + value.Key() + " could not be kept");
        }
    }
    std::erase(_tracked, &value);
    std::erase(_unsaved, &value);
}

void StorageService::Track(IStoredValue& value) {
    _tracked.push_back(&value);
    if (auto it = _stored.find(value.Key()); it != _stored.end()) {
        value.Serialized_Load(it->second);
    }
}

int StorageService::SaveDirty() {
    if (!_database) {
        return 0;
    }
    _batch.clear();
    for (auto* value : _tracked) {
        if (HasUnsavedChange(value)) {
            _batch.push_back(value);
        }
    }
    if (_batch.empty() || !Save()) {
        return 0;
    }
    _unsaved.clear();
    return static_cast<int>(_batch.size());
}

bool StorageService::Save() {
    sqlite3_stmt* upsert = nullptr;
    if (!Execute("BEGIN IMMEDIATE") ||
        sqlite3_prepare_v2(_database, "INSERT OR REPLACE INTO variables (key, value) VALUES (?1, ?2)", -1, &upsert,
                           nullptr) != SQLITE_OK) {
        Log::Warning(kOwner, "cannot start a save: " + ErrorText(_database));
        sqlite3_finalize(upsert);
        Execute("ROLLBACK");
        return false;
    }
    bool failed = false;
    for (auto* value : _batch) {
        const std::string text = value->Serialized_Save();
        sqlite3_bind_text(upsert, 1, value->Key().c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            Log::Warning(kOwner, "cannot write " + value->Key() + ": " + ErrorText(_database));
            failed = true;
        }
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    if (failed || !Execute("COMMIT")) {
        // Saving clears the values' dirty flags, so what did not reach the disk is remembered for the next frame.
        Execute("ROLLBACK");
        for (auto* value : _batch) {
            if (std::find(_unsaved.begin(), _unsaved.end(), value) == _unsaved.end()) {
                _unsaved.push_back(value);
            }
        }
        return false;
    }
    return true;
}

}  // namespace tenfold
