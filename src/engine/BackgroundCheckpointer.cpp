#include "engine/BackgroundCheckpointer.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace tenfold {
BackgroundCheckpointer::BackgroundCheckpointer(std::filesystem::path databaseFile)
    : _databaseFile(std::move(databaseFile)), _thread([this](std::stop_token stop) { Run(stop); }) {}

int BackgroundCheckpointer::Request() {
    std::scoped_lock lock(_mutex);
    if (_requested <= _result.finished) {
        _requested = _result.finished + 1;
        _changed.notify_all();
    }
    return _requested;
}

BackgroundCheckpointer::Result BackgroundCheckpointer::LastResult() const {
    std::scoped_lock lock(_mutex);
    return _result;
}

void BackgroundCheckpointer::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _result.finished >= _requested; });
}

void BackgroundCheckpointer::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return _requested > _result.finished; })) {
        const int number = _requested;
        lock.unlock();
        const bool complete = CheckpointOnce();
        lock.lock();
        _result = Result{.finished = number, .complete = complete};
        _changed.notify_all();
    }
}

bool BackgroundCheckpointer::CheckpointOnce() {
    sqlite3* database = nullptr;
    bool complete = false;
    if (sqlite3_open_v2(_databaseFile.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // A new connection learns that the file keeps a journal only once it has read it; until then it would
        // report that there is no journal to copy.
        int frames = -1;
        int copied = -1;
        complete = sqlite3_exec(database, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
                       SQLITE_OK &&
                   sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) ==
                       SQLITE_OK &&
                   frames >= 0 && copied >= frames;
    } else if (!_openFailureSaid) {
        _openFailureSaid = true;
        Log::Warning("BackgroundCheckpointer", std::string("cannot open the database for a checkpoint: ") +
                                 (database ? sqlite3_errmsg(database) : "out of memory"));
    }
    sqlite3_close_v2(database);
    return complete;
}

}  // namespace tenfold
