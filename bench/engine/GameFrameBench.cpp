#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/HeadlessDriver.h"

namespace tenfold {
namespace {

HeadlessOptions GameOptions() {
    HeadlessOptions options;
    options.game = true;
    options.assetsFolder = TENFOLD_BENCH_ASSETS_DIR;
    return options;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Frame time while the deal animates, software renderer, 720 by 1280: 600 frames from a fresh start, each stepping
// the whole loop. The deal itself runs for about three seconds of them; later deals start again from the stock tap
// every 120 frames, so the cards keep flying. Argument 1: the left hand's mirrored table.
void DealFrame(benchmark::State& state) {
    std::vector<double> frames;
    for (auto _ : state) {
        HeadlessDriver driver(GameOptions());
        driver.Game().RightHandedMode().SetValue(state.range(0) == 0);
        frames.clear();
        for (int i = 0; i < 600; ++i) {
            if (i > 200 && i % 120 == 0) {
                driver.Game().Moves().UseCardsFromStock();
            }
            const auto start = std::chrono::steady_clock::now();
            driver.Step();
            frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}
BENCHMARK(DealFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to a board that takes input: the application and the game made, the first deal played out.
void StartToPlayable(benchmark::State& state) {
    double toComposed = 0;
    double toPlayable = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        HeadlessDriver driver(GameOptions());
        toComposed = Milliseconds(std::chrono::steady_clock::now() - start);
        int frames = 0;
        while (!driver.Game().BoardInitialized().Value() && frames < 1200) {
            driver.Step();
            ++frames;
        }
        toPlayable = Milliseconds(std::chrono::steady_clock::now() - start);
        state.counters["frames_to_playable"] = frames;
    }
    state.counters["composed_ms"] = toComposed;
    state.counters["playable_wall_ms"] = toPlayable;
}
BENCHMARK(StartToPlayable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
