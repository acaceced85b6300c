#pragma once

#include <filesystem>

namespace tenfold {

// Keeps a second copy of the game off a player folder that one copy already uses, so the two never overwrite each
// other's board. The lock is the operating system's, on a file in the folder: it goes with the process, even a killed
// one, so a crash never leaves the folder locked.
class PlayerFolderLock {
public:
    enum class State { Held, HeldByAnotherCopy, Unavailable };

    explicit PlayerFolderLock(const std::filesystem::path& playerFolder);
    PlayerFolderLock(const PlayerFolderLock&) = delete;
    PlayerFolderLock& operator=(const PlayerFolderLock&) = delete;
    ~PlayerFolderLock();

    // Unavailable: the lock file cannot be made (a read-only folder); the game runs and says it cannot save.
    State LockState() const { return _state; }

private:
    int _descriptor = -1;
    State _state = State::Unavailable;
};

}  // namespace tenfold
