#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// A phone may end the game at any moment: after a kill, the next start finds every move whose frame had ended.
class KillMidMoveTest : public GameSessionTest {
protected:
    KillMidMoveTest() : GameSessionTest("kill") {}

    // In a child process: plays hinted moves, telling the parent after each frame how many moves the history holds,
    // and is killed `killFrame` frames in, wherever a move's flight is then.
    [[noreturn]] void PlayUntilKilled(int reportPipe, int killFrame) {
        StartAndWaitForBoard(Options());
        for (int frame = 0;; ++frame) {
            // Short of the last runs: a won game is followed by a new deal, whose history starts empty.
            if (frame % 7 == 0 && Game().Cards().GetCountOfCardsInFoundation() < 91) {
                if (const auto hint = Game().Hints().GetNextMoveHint()) {
                    Game().Moves().DoMove(*hint, false);
                }
            }
            driver->Step();
            const auto moves = static_cast<int>(Game().Moves().CompletedMoves().size());
            if (::write(reportPipe, &moves, sizeof moves) != sizeof moves || frame == killFrame) {
                ::raise(SIGKILL);
            }
        }
    }
};

TEST_F(KillMidMoveTest, EveryMoveWhoseFrameEndedIsThereAfterTheKill) {
    // TENFOLD_KILL_TRIALS asks for more kills when trying it by hand; the suite makes a few.
    const char* trials = std::getenv("TENFOLD_KILL_TRIALS");
    const int kills = trials ? std::max(1, std::atoi(trials)) : 3;
    std::mt19937 random(20261224u);
    int expected = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const int killFrame = 10 + static_cast<int>(random() % 50);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::freopen("/dev/null", "w", stderr);
            PlayUntilKilled(pipeEnds[1], killFrame);
        }
        ::close(pipeEnds[1]);
        int reported = 0;
        while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) {
            expected = reported;
        }
        ::close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;

        StartAndWaitForBoard(Options());
        EXPECT_EQ(static_cast<int>(Game().Moves().CompletedMoves().size()), expected)
            << "kill " << kill << " foundation " << Game().Cards().GetCountOfCardsInFoundation() << " board "
            << Game().Cards().GetCardsOnBoard().size() << " stock " << Game().Cards().GetCardsInStock().size();
        EXPECT_FALSE(Game().Cards().CheckDataCorrupted(false)) << "kill " << kill;
        driver.reset();
    }
    EXPECT_GT(expected, 0) << "the trials made moves";
}

}  // namespace
}  // namespace tenfold
