#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "FrameClock.h"
#include "app/HeadlessDriver.h"

namespace tenfold {
namespace {

// Frame time over a whole win animation, software renderer, 720 by 1280: the game is won on a fresh board and every
// frame from the win animation's screen opening to its completion is timed as the real loop runs it (the headless
// wait for the asset worker is left out, as in bench_game_frame; so is the storage's move of the won game's journal
// into its file, which would fall three seconds after the win, animation or not). Argument: 0 the heart shape (7 s), 1
// the fountain clip (2 s).
void WinAnimationFrame(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> processorTimes;
    const std::string id = state.range(0) == 0 ? "heart" : "fountain";
    for (auto _ : state) {
        HeadlessOptions options;
        options.game = true;
        options.assetsFolder = TENFOLD_BENCH_ASSETS_DIR;
        HeadlessDriver driver(options);
        for (int i = 0; i < 900 && !driver.Game().BoardInitialized().Value(); ++i) {
            driver.Step();
        }
        driver.Step(30);
        // A new player's first deal opens the rules over the board, which the game cannot be won through: they are
        // put away first, or their closing would be timed as the animation's first frames.
        if (driver.Game().Tutorial().RulesPopup().IsOnTop()) {
            driver.PressBack();
            driver.Step(30);
        }
        driver.Game().WinAnimation().ThemeIds().SetValue({id});
        bool completed = false;
        const ScopedSubscription watch =
            driver.Game().Flow().WinAnimationCompleted().Subscribe([&completed] { completed = true; });
        driver.Game().Moves().Debug_CompleteGame();
        UIStateBase* winState = &driver.Game().Flow().WinAnimationState();
        for (int i = 0; i < 300 && driver.App().UI().CurrentState() != winState; ++i) {
            driver.Step();
        }
        // The won game's bookkeeping was saved; its journal would be moved into the database file three seconds on,
        // in a frame of the storage's, not the animation's. That move is made now, before the timing.
        driver.App().Storage().SaveDirty();
        driver.App().Storage().Checkpoint();
        frames.clear();
        processorTimes.clear();
        while (!completed && frames.size() < 1200) {
            driver.WaitForBackgroundWork();
            const auto start = std::chrono::steady_clock::now();
            const double processorStart = ThreadMilliseconds();
            driver.App().Step(HeadlessDriver::kFrameTime);
            processorTimes.push_back(ThreadMilliseconds() - processorStart);
            frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        }
    }
    state.counters["frames"] = double(frames.size());
    ReportMedianAndWorst(state, frames, "ms");
    ReportMedianAndWorst(state, processorTimes, "cpu_ms");
}
BENCHMARK(WinAnimationFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
