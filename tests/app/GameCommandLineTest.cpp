/*
 * Runs the built game as a separate process and judges it by its exit code and printed text. One
 * test goes through options that must answer and quit without opening a window; the other holds a
 * player folder's lock in this process while the game is started on the same folder.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/PlayerFolderLock.h"

namespace tenfold {
namespace {

struct GameRun {
    std::string output;
    // Stays -1 when the pipe cannot be opened; no case expects that value, so such a run fails its
    // check.
    int exitCode = -1;
};

GameRun RunGame(const std::string& arguments) {
    // The command goes through the shell, which joins the error stream to the output, so a message
    // is found whichever stream it was printed on.
    const std::string command = std::string(TENFOLD_GAME_PATH) + " " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    // Reads until the game closes its end of the pipe. Emptying it before pclose matters, as a
    // process writing into a full pipe would wait.
    while (std::size_t read = std::fread(buffer, 1, sizeof(buffer), pipe)) {
        run.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GameCommandLineTest, HelpVersionAndARejectedOptionAnswerWithoutStartingTheGame) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"--help", 0, "--data-dir DIR"},
        {"--version", 0, "Tenfold "},
        {"--version", 0, "(build "},
        {"--help", 0, "--qa-device"},
        {"--qa-device --version", 0, "Tenfold "},
        {"--fullscreen", 2, "unknown option '--fullscreen'"},
        {"--data-dir", 2, "--data-dir needs a folder"},
        {"--data-dir ''", 2, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << ": " << run.output;
        EXPECT_EQ(run.output.find("[Window]"), std::string::npos) << c.arguments << " opened the game";
    }
}

TEST(GameCommandLineTest, ASecondCopyOnAPlayerFolderInUseSaysSoAndWritesNothing) {
    // The process id and a random number keep test runs at the same time out of each other's
    // folders.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tenfold-second-copy-" + std::to_string(::getpid()) + "-" +
                         std::to_string(std::random_device{}()));
    // Plays the part of the running first copy, so it has to stay alive until RunGame has
    // returned.
    const PlayerFolderLock firstCopy(folder);
    ASSERT_EQ(firstCopy.LockState(), PlayerFolderLock::State::Held);

    const GameRun run = RunGame("--data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("already running"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "tenfold.db"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tenfold
