#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "FrameClock.h"
#include "app/HeadlessDriver.h"

namespace tenfold {
namespace {

// Frame time over the game-over ceremony, software renderer, 720 by 1280: a game is won on a fresh board and every
// frame from the game-over screen opening to the end of its ceremony is timed as the real loop runs it, the new
// level's message on the way answered as a player would. Adverts are switched off, so the frames are the ceremony's
// and not the house interstitial's; the automatic players' plays run on the asset worker, whose headless wait is
// left out as in bench_game_frame. Argument: the seed of the app's source of chance, which draws the day's goals:
// kGoalsOpen leaves them open after the win, kGoalsMet has the win complete them, so that their screen opens over
// the ceremony as well.
constexpr int kGoalsOpen = 1;
constexpr int kGoalsMet = 7;

void GameOverFrame(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> processorTimes;
    for (auto _ : state) {
        HeadlessOptions options;
        options.game = true;
        options.assetsFolder = TENFOLD_BENCH_ASSETS_DIR;
        options.randomSeed = static_cast<std::uint32_t>(state.range(0));
        HeadlessDriver driver(options);
        for (int i = 0; i < 900 && !driver.Game().BoardInitialized().Value(); ++i) {
            driver.Step();
        }
        driver.Step(30);
        driver.Game().Ads().DebugAdsAvailable().SetValue(false);
        driver.Step(2);
        driver.Game().Moves().Debug_CompleteGame();
        UIStateBase* gameOver = &driver.Game().GameOver().PopupState();
        for (int i = 0; i < 1200 && driver.App().UI().CurrentState() != gameOver; ++i) {
            driver.Step();
        }
        driver.App().Storage().SaveDirty();
        driver.App().Storage().Checkpoint();
        frames.clear();
        processorTimes.clear();
        const UI_GameOver_AnimationsHandler& ceremony = driver.Game().GameOver().Ceremony();
        const Popup_DailyGoals& goals = driver.Game().Goals().GoalsPopup();
        bool goalsShown = false;
        while (ceremony.Step() <= UI_GameOver_AnimationsHandler::LastStep && frames.size() < 1800) {
            Popup_Information& message = driver.App().InformationPopupView();
            if (message.IsOnTop() && !message.AcceptButtons().empty() && frames.size() % 30 == 29) {
                driver.Tap(driver.PointOf(message.AcceptButtons()[0]->ThisButton()));
            }
            driver.WaitForBackgroundWork();
            const auto start = std::chrono::steady_clock::now();
            const double processorStart = ThreadMilliseconds();
            driver.App().Step(HeadlessDriver::kFrameTime);
            processorTimes.push_back(ThreadMilliseconds() - processorStart);
            frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            goalsShown = goalsShown || goals.IsShown();
        }
        if (goalsShown != (state.range(0) == kGoalsMet)) {
            state.SkipWithError("the day's goals did not come out as the seed draws them");
        }
        if (ceremony.Step() <= UI_GameOver_AnimationsHandler::LastStep) {
            state.SkipWithError("the ceremony did not end");
        }
    }
    state.counters["frames"] = double(frames.size());
    ReportMedianAndWorst(state, frames, "ms");
    ReportMedianAndWorst(state, processorTimes, "cpu_ms");
}
BENCHMARK(GameOverFrame)->Arg(kGoalsOpen)->Arg(kGoalsMet)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
