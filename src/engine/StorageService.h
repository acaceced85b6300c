#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/StoredValue.h"

struct sqlite3;

namespace tenfold {

// The player's saved data: one stored text per variable key in an SQLite database with a write-ahead journal.
//
// Opening reads every stored text; Track hands a variable its text (or leaves its default when there is none).
// SaveDirty writes every changed variable in one transaction and runs at the end of each frame, so a committed frame
// survives the process being killed. A file that cannot be opened or fails its integrity check is moved aside, never
// deleted, and a new one is started. A value that goes before the service untracks itself, which writes what it
// has not saved yet; the owner's clean shutdown calls SaveDirty while everything is still alive.
class StorageService : public IStoredValueRegistry {
public:
    explicit StorageService(std::filesystem::path databaseFile);
    StorageService(const StorageService&) = delete;
    StorageService& operator=(const StorageService&) = delete;
    ~StorageService() override;

    void Track(IStoredValue& value) override;
    // For values that go before the service does (a game torn down while the application stays).
    void Untrack(IStoredValue& value) override;
    // Writes the dirty tracked values; returns how many were written.
    int SaveDirty();
    // Every value kept between runs, in the order it was tracked.
    const std::vector<IStoredValue*>& Tracked() const { return _tracked; }

    bool IsOpen() const { return _database != nullptr; }
    const std::filesystem::path& DatabaseFile() const { return _databaseFile; }
    // Where a damaged file was moved, when one was.
    const std::filesystem::path& SetAsideFile() const { return _setAsideFile; }

private:
    bool Open();
    bool LoadAll();
    void SetAside(const std::string& reason);
    void Close();
    bool Execute(const char* sql);
    bool HasUnsavedChange(IStoredValue* value) const;
    // Writes the batch in one transaction; returns whether it reached the disk.
    bool Save();

    std::filesystem::path _databaseFile;
    std::filesystem::path _setAsideFile;
    sqlite3* _database = nullptr;
    std::map<std::string, std::string> _stored;
    std::vector<IStoredValue*> _tracked;
    std::vector<IStoredValue*> _batch;
    std::vector<IStoredValue*> _unsaved;
};

}  // namespace tenfold
