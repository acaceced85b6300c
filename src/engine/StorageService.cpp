/*
 * Keeps key and text pairs in an SQLite table and writes changed values back as frames end.
 * Construction opens and checks the database and loads its rows into _stored; an unreadable file
 * is renamed, a new one started and the readable rows copied over. Track gives a value its loaded
 * text, and EndOfFrame saves changed values in one transaction, later asking a background
 * checkpointer to move the journal into the database file. A null _database means that nothing can
 * be saved, while a failed save is retried after a countdown.
 */
#include "engine/StorageService.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include "engine/DamagedDatabaseReader.h"
#include "engine/Log.h"

namespace tenfold {
namespace {

// A write-ahead journal holds a 32-byte header before its first frame.
constexpr std::uintmax_t kJournalHeaderBytes = 32;

// SQLite leaves the handle null when it cannot allocate one, so there is no connection to ask for
// a message.
std::string ErrorText(sqlite3* database) { return database ? sqlite3_errmsg(database) : "out of memory"; }

std::int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A file that does not exist counts as 0 bytes, the same as an empty one.
std::uintmax_t FileBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : bytes;
}

// Appends to the file name without a separator, giving "x.db-wal" for "x.db", which is where
// SQLite keeps its journal.
std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

}  // namespace

StorageService::StorageService(std::filesystem::path databaseFile) : _databaseFile(std::move(databaseFile)) {
    std::error_code error;
    std::filesystem::create_directories(_databaseFile.parent_path(), error);
    // The checkpointer is made only after both steps succeed, because Open and a failing LoadAll
    // go through Close, which drops it.
    if (Open() && LoadAll()) {
        _checkpointer = std::make_unique<BackgroundCheckpointer>(_databaseFile);
        return;
    }
    // When the old file cannot be moved, the chain stops before Open, so no new database is
    // written over it.
    if (SetAside("it could not be read") && Open() && LoadAll()) {
        RecoverRowsFrom(_setAsideFile);
        _checkpointer = std::make_unique<BackgroundCheckpointer>(_databaseFile);
        return;
    }
    // From here on _database is null: SaveDirty returns 0 at once and the values live in memory
    // only.
    Close();
    OnSaveFailed("no database could be started");
}

// Close writes no values; a change made after the last save is not stored by it.
StorageService::~StorageService() { Close(); }

bool StorageService::Open() {
    Close();
    // Measured before SQLite touches the files, since afterwards the size may no longer show what
    // the previous run left behind.
    const std::uintmax_t journalBytes = FileBytes(WithSuffix(_databaseFile, "-wal"));
    if (sqlite3_open_v2(_databaseFile.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Log::Warning("StorageService", "cannot open the database: " + ErrorText(_database));
        // A failed open can still hand back a handle, which has to be closed too.
        Close();
        return false;
    }
    sqlite3_busy_timeout(_database, 2000);
    // SQLite opens files lazily, so a file that is no database tends to fail here and not in the
    // open call. The connection then stays open until the next Close.
    if (!Execute("PRAGMA journal_mode=WAL")) {
        return false;
    }
    // Before anything is written: the first write starts the journal anew.
    ReportUnusableJournal(journalBytes);
    // With a write-ahead journal, NORMAL does not sync at each commit, which keeps frequent saves
    // cheap; a power cut may cost the latest commits but does not corrupt the file.
    return Execute("PRAGMA synchronous=NORMAL") &&
           Execute("CREATE TABLE IF NOT EXISTS variables (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
}

// On failure the database is closed and no half-read set of rows is left in _stored, so the
// constructor can set the file aside and start over.
bool StorageService::LoadAll() {
    if (!_database) {
        return false;
    }
    sqlite3_stmt* check = nullptr;
    // A healthy database answers with the single row "ok"; otherwise the first row already
    // describes a problem, so one step is enough.
    bool healthy = sqlite3_prepare_v2(_database, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        Log::Warning("StorageService", "the database failed its integrity check");
        Close();
        return false;
    }
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_database, "SELECT key, value FROM variables", -1, &select, nullptr) != SQLITE_OK) {
        Log::Warning("StorageService", "cannot read the stored values: " + ErrorText(_database));
        Close();
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        // sqlite3_column_text gives null for an SQL NULL or when memory runs out, and a
        // std::string must not be built from null.
        if (key && value) {
            _stored[key] = value;
        }
    }
    sqlite3_finalize(select);
    // The loop also ends on a read error. Keeping the rows read so far would make the remaining
    // values look as if they had never been stored.
    if (step != SQLITE_DONE) {
        Log::Warning("StorageService", "reading the stored values stopped: " + ErrorText(_database));
        _stored.clear();
        Close();
        return false;
    }
    // A read-only file still counts as loaded: its values can be used, and only saving is reported
    // as failing.
    if (sqlite3_db_readonly(_database, "main") == 1) {
        OnSaveFailed("the database file is read-only");
    }
    return true;
}

// Returns true only once the database file itself has moved. Failing to move a side file is logged
// but does not stop the new start.
bool StorageService::SetAside(const std::string& reason) {
    Close();
    std::error_code error;
    if (!std::filesystem::exists(_databaseFile, error)) {
        return false;
    }
    auto setAside = WithSuffix(_databaseFile, (".damaged-" + std::to_string(UnixSeconds())).c_str());
    std::filesystem::rename(_databaseFile, setAside, error);
    if (error) {
        Log::Error("StorageService", "the database could not be read and could not be moved aside (" + error.message() +
                               "); it is left untouched and nothing is saved in this run");
        return false;
    }
    _setAsideFile = setAside;
    // SQLite finds a journal by the database's name, so the side files get the same new stem. This
    // keeps the journal with its own data and away from the new database.
    for (const char* suffix : {"-wal", "-shm"}) {
        const auto from = WithSuffix(_databaseFile, suffix);
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, WithSuffix(_setAsideFile, suffix), error);
            if (error) {
                Log::Warning("StorageService", std::string("the database's ") + suffix + " file could not be moved aside (" +
                                         error.message() + ")");
            }
        }
    }
    Log::Warning("StorageService", "the database was kept aside as " + _setAsideFile.filename().string() + " because " + reason +
                             "; a new one is started");
    return true;
}

// Copies the rows in one transaction, so the new database gets either the whole set or none of it.
void StorageService::RecoverRowsFrom(const std::filesystem::path& damagedFile) {
    const auto rows = DamagedDatabaseReader::ReadableRows(damagedFile);
    if (rows.empty()) {
        Log::Warning("StorageService", "no stored value of the damaged database could be read");
        return;
    }
    sqlite3_stmt* insert = nullptr;
    bool written = Execute("BEGIN IMMEDIATE") &&
                   sqlite3_prepare_v2(_database, "INSERT OR REPLACE INTO variables (key, value) VALUES (?1, ?2)", -1,
                                      &insert, nullptr) == SQLITE_OK;
    for (const auto& [key, value] : rows) {
        // The statement is still null when BEGIN or the prepare failed, so this test has to come
        // before the binds.
        if (!written) {
            break;
        }
        sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        written = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (!written || !Execute("COMMIT")) {
        Execute("ROLLBACK");
        Log::Warning("StorageService", "the values read from the damaged database could not be written into the new one");
    }
    // Runs after a failed write as well, so that Track can still hand out the recovered texts in
    // this run.
    _stored.insert(rows.begin(), rows.end());
    Log::Info("StorageService", std::to_string(rows.size()) + " stored values were recovered from the damaged database");
}

// Compares the journal's size before opening with the frames SQLite now finds in it. A journal of
// 32 bytes or fewer held no changes; one of 5000 bytes with 0 frames found means its content was
// not accepted.
void StorageService::ReportUnusableJournal(std::uintmax_t journalBytesBefore) {
    if (journalBytesBefore <= kJournalHeaderBytes) {
        return;
    }
    int frames = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) == SQLITE_OK &&
        frames == 0) {
        Log::Warning("StorageService", "the journal beside the database (" + std::to_string(journalBytesBefore) +
                                 " bytes) could not be used; the changes it held since the last checkpoint are lost");
    }
}

// May be called repeatedly. The awaited number is cleared because its checkpointer is gone, and
// EndOfFrame would otherwise wait for that answer and never ask again.
void StorageService::Close() {
    _checkpointer.reset();
    _awaitedCheckpoint = 0;
    if (_database) {
        sqlite3_close_v2(_database);
        _database = nullptr;
    }
}

// A caller that passes a string gets the failure text and does the reporting; without one the
// failure is logged here.
bool StorageService::Execute(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(_database, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = std::string(sql) + ": " + (message ? message : ErrorText(_database));
        sqlite3_free(message);
        if (error) {
            *error = text;
        } else {
            Log::Warning("StorageService", "statement failed: " + text);
        }
        return false;
    }
    return true;
}

// A value from a failed batch no longer looks dirty, so being listed in _unsaved counts as a
// change too.
bool StorageService::HasUnsavedChange(IStoredValue* value) const {
    return value->IsDirty() || std::find(_unsaved.begin(), _unsaved.end(), value) != _unsaved.end();
}

// Writes a pending change at once, ignoring the retry countdown, because the pointer is forgotten
// afterwards. It must leave both lists, or a later SaveDirty could use a destroyed value. _batch
// may still hold it, but is refilled before its next use.
void StorageService::Untrack(IStoredValue& value) {
    if (_database && HasUnsavedChange(&value)) {
        _batch.assign(1, &value);
        std::string error;
        if (WriteBatch(error) < 0) {
            Log::Warning("StorageService", "the last change of " + value.Key() + " could not be kept: " + error);
        }
    }
    std::erase(_tracked, &value);
    std::erase(_unsaved, &value);
}

// Stores a bare pointer, so the value must outlive its tracking. A key without stored text leaves
// the value as it is.
void StorageService::Track(IStoredValue& value) {
    _tracked.push_back(&value);
    if (auto it = _stored.find(value.Key()); it != _stored.end() && !value.Serialized_Load(it->second)) {
        KeepUndecodable(it->first, it->second);
    }
}

// Works from the text held in _stored, and does nothing for a key that is not there.
void StorageService::KeepAside(const std::string& key) {
    if (auto it = _stored.find(key); it != _stored.end()) {
        KeepText(key, it->second, "cannot be used");
    }
}

void StorageService::KeepUndecodable(const std::string& key, const std::string& text) {
    KeepText(key, text, "does not decode");
}

// The chain stops at its first failure. The insert skips a key and text pair already kept, so a
// value that fails at every start adds one row, not one per start; the step ends in SQLITE_DONE
// either way and counts as kept.
void StorageService::KeepText(const std::string& key, const std::string& text, const std::string& why) {
    std::string error;
    sqlite3_stmt* insert = nullptr;
    const bool kept =
        _database &&
        Execute("CREATE TABLE IF NOT EXISTS damaged_values (key TEXT NOT NULL, value TEXT NOT NULL, "
                "kept_at INTEGER NOT NULL)",
                &error) &&
        sqlite3_prepare_v2(_database,
                           "INSERT INTO damaged_values (key, value, kept_at) SELECT ?1, ?2, ?3 WHERE NOT EXISTS "
                           "(SELECT 1 FROM damaged_values WHERE key = ?1 AND value = ?2)",
                           -1, &insert, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_bind_text(insert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_bind_int64(insert, 3, UnixSeconds()) == SQLITE_OK && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_finalize(insert);
    if (kept) {
        Log::Warning("StorageService", "the stored value of " + key + " " + why + "; its text is kept in damaged_values");
    } else {
        // The string is filled only when creating the table failed; for later steps the
        // connection's own message is used.
        Log::Warning("StorageService", "the stored value of " + key + " " + why +
                                 " and could not be kept aside: " + (error.empty() ? ErrorText(_database) : error));
    }
}

int StorageService::SaveDirty() {
    // The countdown moves only while saving fails. Set to 3, it skips two calls and tries again on
    // the third.
    if (!_database || (_savingFails && --_framesUntilRetry > 0)) {
        return 0;
    }
    _batch.clear();
    for (auto* value : _tracked) {
        if (HasUnsavedChange(value)) {
            _batch.push_back(value);
        }
    }
    if (_batch.empty()) {
        return 0;
    }
    std::string error;
    const int written = WriteBatch(error);
    if (written < 0) {
        // Saving clears the values' dirty flags, so what did not reach the disk is remembered for the next try.
        _unsaved = _batch;
        OnSaveFailed(error);
        return 0;
    }
    if (_savingFails) {
        _savingFails = false;
        Log::Info("StorageService", "saving works again");
    }
    // Whatever was listed here is still tracked, so it was part of the batch just written.
    _unsaved.clear();
    return written;
}

// Writes the whole batch or nothing, returning its size or -1. The error string must come in
// empty, because its being empty is what allows the commit.
int StorageService::WriteBatch(std::string& error) {
    sqlite3_stmt* upsert = nullptr;
    if (!Execute("BEGIN IMMEDIATE", &error)) {
        return -1;
    }
    if (sqlite3_prepare_v2(_database, "INSERT OR REPLACE INTO variables (key, value) VALUES (?1, ?2)", -1, &upsert,
                           nullptr) != SQLITE_OK) {
        error = "cannot start a save: " + ErrorText(_database);
        Execute("ROLLBACK", &error);
        return -1;
    }
    for (auto* value : _batch) {
        const std::string text = value->Serialized_Save();
        sqlite3_bind_text(upsert, 1, value->Key().c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        // Only the first failure is kept as the reason. The loop still goes through the remaining
        // values, but the transaction is rolled back at the end.
        if (sqlite3_step(upsert) != SQLITE_DONE && error.empty()) {
            error = "cannot write " + value->Key() + ": " + ErrorText(_database);
        }
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    if (!error.empty() || !Execute("COMMIT", &error)) {
        // SQLite may already have rolled back by itself, for example on a full disk, and then this
        // statement fails too. A separate string keeps that from replacing the real reason.
        std::string ignored;
        Execute("ROLLBACK", &ignored);
        return -1;
    }
    return static_cast<int>(_batch.size());
}

// Each failure restarts the countdown, but only the first of a streak goes further. The error line
// and the callback come at most once per service, even if saving recovers and fails again.
void StorageService::OnSaveFailed(const std::string& reason) {
    _framesUntilRetry = kRetryFrames;
    if (_savingFails) {
        return;
    }
    _savingFails = true;
    if (!_savingFailureReported) {
        _savingFailureReported = true;
        Log::Error("StorageService", "saving failed (" + reason + "); progress will not be kept while this lasts");
    }
    if (_onSavingFailed) {
        _onSavingFailed();
        _onSavingFailed = nullptr;
    }
}

void StorageService::SetOnSavingFailed(std::function<void()> callback) {
    // A failure during construction comes before a callback can be set, so a late one is called at
    // once and not stored.
    if (_savingFailureReported) {
        callback();
        return;
    }
    _onSavingFailed = std::move(callback);
}

bool StorageService::Checkpoint() {
    if (!_database) {
        return false;
    }
    // Lets a running background checkpoint finish first, so its result is not collected later over
    // the one found here.
    WaitForCheckpoint();
    int frames = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) != SQLITE_OK) {
        return false;
    }
    // A passive checkpoint does not wait for other connections and may stop early: 7 of 10 frames
    // copied leaves the file behind and returns false.
    _fileLacksWrites = copied < frames;
    _secondsSinceFirstWrite = 0.0f;
    return !_fileLacksWrites;
}

void StorageService::EndOfFrame(float deltaTime) {
    const bool wrote = SaveDirty() > 0;
    // Must be noted before CollectCheckpoint, which reads it to decide whether the finished
    // checkpoint can have covered the latest write.
    _wroteSinceCheckpointAsked = _wroteSinceCheckpointAsked || wrote;
    CollectCheckpoint();
    // Only the first write starts the clock. Later ones do not restart it, so steady saving cannot
    // put the checkpoint off for ever.
    if (wrote && !_fileLacksWrites) {
        _fileLacksWrites = true;
        _secondsSinceFirstWrite = 0.0f;
        return;
    }
    if (!_fileLacksWrites || _awaitedCheckpoint != 0) {
        return;
    }
    _secondsSinceFirstWrite += deltaTime;
    if (_secondsSinceFirstWrite >= kCheckpointDelay) {
        AskForCheckpoint();
    }
}

// Blocks the caller until the background work is idle, then takes in its result.
void StorageService::WaitForCheckpoint() {
    if (_checkpointer) {
        _checkpointer->WaitUntilIdle();
    }
    CollectCheckpoint();
}

void StorageService::AskForCheckpoint() {
    if (!_checkpointer) {
        return;
    }
    // Zero stands for no request under way, so the checkpointer's numbers have to start above it.
    _awaitedCheckpoint = _checkpointer->Request();
    _wroteSinceCheckpointAsked = false;
}

void StorageService::CollectCheckpoint() {
    if (_awaitedCheckpoint == 0) {
        return;
    }
    const BackgroundCheckpointer::Result result = _checkpointer->LastResult();
    // While request 5 is awaited, a last finished number of 4 means it is still under way; 5 or
    // more settles it.
    if (result.finished < _awaitedCheckpoint) {
        return;
    }
    // A write made after the request may not be in that checkpoint, so the file still counts as
    // behind. The clock then starts from zero, and the next request comes after a full delay.
    _fileLacksWrites = !result.complete || _wroteSinceCheckpointAsked;
    _awaitedCheckpoint = 0;
    _secondsSinceFirstWrite = 0.0f;
}

}  // namespace tenfold
