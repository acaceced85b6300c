#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tenfold {

// Copies a database's write-ahead journal into its file on a thread of its own, through a connection of its own, so
// the frame that asks for it never waits on the disk. A passive checkpoint never blocks the game's writes; one asked
// for while another runs is folded into the next. Going away finishes the checkpoint under way, if any.
class BackgroundCheckpointer {
public:
    explicit BackgroundCheckpointer(std::filesystem::path databaseFile);
    BackgroundCheckpointer(const BackgroundCheckpointer&) = delete;
    BackgroundCheckpointer& operator=(const BackgroundCheckpointer&) = delete;

    struct Result {
        // Counts the checkpoints finished so far; 0 is none yet.
        int finished = 0;
        // Whether the last one copied every committed frame into the file.
        bool complete = false;
    };

    // Returns the number the asked-for checkpoint will report as `finished`.
    int Request();
    Result LastResult() const;
    // For a clean exit and for tests, which must know the file holds what was asked for.
    void WaitUntilIdle();

private:
    void Run(std::stop_token stop);
    bool CheckpointOnce();

    const std::filesystem::path _databaseFile;
    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    int _requested = 0;
    Result _result;
    // Touched by the thread alone: a file that cannot be opened is said once, not every few seconds.
    bool _openFailureSaid = false;
    std::jthread _thread;
};

}  // namespace tenfold
