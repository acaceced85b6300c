#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "FrameClock.h"
#include "app/HeadlessDriver.h"

namespace tenfold {
namespace {

// Frames with three flights of 40 coins each in the air at once, software renderer, 720 by 1280: the flights set
// off from three places together and every frame is timed, as the real loop runs it, until all three have ended.
// Argument: 0 over the board, 1 over the menu (the coins counter in its header).
void CollectablesFrame(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> processorTimes;
    for (auto _ : state) {
        HeadlessOptions options;
        options.game = true;
        options.assetsFolder = TENFOLD_BENCH_ASSETS_DIR;
        HeadlessDriver driver(options);
        for (int i = 0; i < 900 && !driver.Game().BoardInitialized().Value(); ++i) {
            driver.Step();
        }
        driver.Step(60);
        if (state.range(0) == 1) {
            driver.Game().Menu().MainMenu().Open();
            driver.Step(60);
        }
        driver.App().Storage().SaveDirty();
        driver.App().Storage().Checkpoint();
        RewardsComposition& rewards = driver.Game().Rewards();
        for (const Vector2 from : {Vector2{270, 700}, Vector2{540, 700}, Vector2{810, 700}}) {
            rewards.PlayCoinsAnimation().Invoke(from, [] {}, [](float) {});
        }
        frames.clear();
        processorTimes.clear();
        while (rewards.CoinsAnimation().IsAnyBusy() && frames.size() < 600) {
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
BENCHMARK(CollectablesFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
