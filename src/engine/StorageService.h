#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BackgroundCheckpointer.h"
#include "engine/StoredValue.h"

struct sqlite3;

namespace tenfold {

// The player's saved data: one stored text per variable key in an SQLite database with a write-ahead journal.
//
// Opening reads every stored text; Track hands a variable its text (or leaves its default when there is none). A text
// the variable cannot decode is copied into the damaged_values table, with its key and time, before anything can
// overwrite it. SaveDirty writes every changed variable in one transaction and runs at the end of each frame, so a
// committed frame survives the process being killed; EndOfFrame also has the journal moved into the database file a
// few seconds after a write, on a thread of its own so no frame waits for the disk, and the file alone holds the game. A file that cannot be opened or fails its integrity check
// is moved aside, never deleted, and its readable rows are copied into the new one. A value that goes before the
// service untracks itself, which writes what it has not saved yet; the owner's clean shutdown calls SaveDirty while
// everything is still alive.
class StorageService : public IStoredValueRegistry {
public:
    explicit StorageService(std::filesystem::path databaseFile);
    StorageService(const StorageService&) = delete;
    StorageService& operator=(const StorageService&) = delete;
    ~StorageService() override;

    void Track(IStoredValue& value) override;
    // For values that go before the service does (a game torn down while the application stays).
    void Untrack(IStoredValue& value) override;
    // Copies the text stored under the key when the service opened into damaged_values, before the game replaces a
    // value it cannot use (a layout that cannot be played on).
    void KeepAside(const std::string& key);
    // Writes the dirty tracked values; returns how many were written.
    int SaveDirty();
    // Every value kept between runs, in the order it was tracked.
    const std::vector<IStoredValue*>& Tracked() const { return _tracked; }
    // A passive checkpoint: the journal's committed frames are copied into the database file, where a backup or a
    // lost journal cannot take them. Done at once at a pause, a loss of focus and a clean exit.
    bool Checkpoint();
    // Saves, and asks for a checkpoint in the background once kCheckpointDelay seconds have passed since the first
    // write the file lacks.
    void EndOfFrame(float deltaTime);
    // Waits until the checkpoint asked for in the background has been made.
    void WaitForCheckpoint();

    bool IsOpen() const { return _database != nullptr; }
    // True once a save has failed (or no database could be started) and until a save succeeds again.
    bool SavingFails() const { return _savingFails; }
    // Called the first time saving fails in this run, so the player can be told once.
    void SetOnSavingFailed(std::function<void()> callback);
    const std::filesystem::path& DatabaseFile() const { return _databaseFile; }
    // Where a damaged file was moved, when one was.
    const std::filesystem::path& SetAsideFile() const { return _setAsideFile; }

    static constexpr float kCheckpointDelay = 3.0f;
    // While saving fails, a save is tried again only every this many frames (about two seconds).
    static constexpr int kRetryFrames = 120;

private:
    bool Open();
    bool LoadAll();
    bool SetAside(const std::string& reason);
    void RecoverRowsFrom(const std::filesystem::path& damagedFile);
    void ReportUnusableJournal(std::uintmax_t journalBytesBefore);
    void KeepUndecodable(const std::string& key, const std::string& text);
    void KeepText(const std::string& key, const std::string& text, const std::string& why);
    int WriteBatch(std::string& error);
    void OnSaveFailed(const std::string& reason);
    void Close();
    bool Execute(const char* sql, std::string* error = nullptr);
    bool HasUnsavedChange(IStoredValue* value) const;
    void AskForCheckpoint();
    void CollectCheckpoint();

    std::filesystem::path _databaseFile;
    std::filesystem::path _setAsideFile;
    sqlite3* _database = nullptr;
    std::map<std::string, std::string> _stored;
    std::vector<IStoredValue*> _tracked;
    std::vector<IStoredValue*> _batch;
    std::vector<IStoredValue*> _unsaved;
    bool _savingFails = false;
    bool _savingFailureReported = false;
    int _framesUntilRetry = 0;
    bool _fileLacksWrites = false;
    float _secondsSinceFirstWrite = 0.0f;
    std::unique_ptr<BackgroundCheckpointer> _checkpointer;
    // The background checkpoint waited for, 0 when none is; a write made after asking for it may have missed it.
    int _awaitedCheckpoint = 0;
    bool _wroteSinceCheckpointAsked = false;
    std::function<void()> _onSavingFailed;
};

}  // namespace tenfold
