/*
 * Takes an exclusive flock on a file in the player folder without waiting, and keeps the
 * descriptor open for as long as the lock is to last.
 */
#include "engine/PlayerFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tenfold {

PlayerFolderLock::PlayerFolderLock(const std::filesystem::path& playerFolder) {
    std::error_code error;
    std::filesystem::create_directories(playerFolder, error);
    _descriptor = ::open((playerFolder / "tenfold.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        return;
    }
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        _state = State::Held;
        return;
    }
    // The reason is read before the close below, which may overwrite errno.
    _state = errno == EWOULDBLOCK ? State::HeldByAnotherCopy : State::Unavailable;
    ::close(_descriptor);
    _descriptor = -1;
}

PlayerFolderLock::~PlayerFolderLock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

}  // namespace tenfold
