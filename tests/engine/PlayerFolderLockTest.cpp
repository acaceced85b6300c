/*
 * Checks that a player folder can be held by one process at a time and is free again once the
 * holder lets go. The rival is a forked child that tries the same lock and reports through its
 * exit code.
 */
#include "engine/PlayerFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

namespace tenfold {
namespace {

// Only names a path, without creating it; the process id and a random number keep parallel runs
// apart.
std::filesystem::path FreshFolder() {
    return std::filesystem::temp_directory_path() /
           ("tenfold-lock-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
}

// Another process is what another copy of the game is: it must find the folder taken while this one holds it.
bool AnotherProcessFindsItHeld(const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The child leaves by _exit, so it neither runs the test program's exit handlers nor goes
        // on with its remaining tests.
        const PlayerFolderLock lock(folder);
        ::_exit(lock.LockState() == PlayerFolderLock::State::HeldByAnotherCopy ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has ended by now, so a lock it obtained itself does not linger.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PlayerFolderLockTest, ASecondCopyFindsTheFolderTakenUntilTheFirstLetsGo) {
    const auto folder = FreshFolder();
    {
        const PlayerFolderLock first(folder);
        ASSERT_EQ(first.LockState(), PlayerFolderLock::State::Held);
        EXPECT_TRUE(AnotherProcessFindsItHeld(folder));
    }
    EXPECT_FALSE(AnotherProcessFindsItHeld(folder));
    const PlayerFolderLock again(folder);
    EXPECT_EQ(again.LockState(), PlayerFolderLock::State::Held);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tenfold
