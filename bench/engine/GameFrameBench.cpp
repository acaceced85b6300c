#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <filesystem>
#include <random>
#include <vector>

#include "FrameClock.h"
#include "app/HeadlessDriver.h"

namespace tenfold {
namespace {

HeadlessOptions GameOptions() {
    HeadlessOptions options;
    options.game = true;
    options.assetsFolder = TENFOLD_BENCH_ASSETS_DIR;
    return options;
}

// One frame as the real loop runs it, which never waits for the threads behind the game: the headless wait for
// them, which keeps the frame a result arrives on fixed, is timed apart. Returns the frame's milliseconds; with
// `processor`, also the main thread's processor time in it.
double TimedFrame(HeadlessDriver& driver, double& longestWait, double* processor = nullptr) {
    const auto waitStart = std::chrono::steady_clock::now();
    driver.WaitForBackgroundWork();
    const auto start = std::chrono::steady_clock::now();
    longestWait = std::max(longestWait, Milliseconds(start - waitStart));
    const double processorStart = ThreadMilliseconds();
    driver.App().Step(HeadlessDriver::kFrameTime);
    if (processor) {
        *processor = ThreadMilliseconds() - processorStart;
    }
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

// Frame time while the deal animates, software renderer, 720 by 1280: 600 frames from a fresh start, each stepping
// the whole loop. The deal itself runs for about three seconds of them; later deals start again from the stock tap
// every 120 frames, so the cards keep flying. Argument 1: the left hand's mirrored table. Also the longest wait for
// the worker (a theme's faces composing there, say), which the real loop spends drawing frames instead; and the
// main thread's processor time per frame, which a busy machine does not lengthen as it does the wall time, and
// which frame from the start had the most of it (the loading screen goes at about frame 18).
void DealFrame(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> processorFrames;
    double longestWait = 0.0;
    for (auto _ : state) {
        HeadlessDriver driver(GameOptions());
        driver.Game().RightHandedMode().SetValue(state.range(0) == 0);
        // The deal is timed, not the rules that open over a new player's first one.
        driver.Game().Tutorial().TutorialOpenedByItself().SetValue(true);
        frames.clear();
        processorFrames.clear();
        for (int i = 0; i < 600; ++i) {
            if (i > 200 && i % 120 == 0) {
                driver.Game().Moves().UseCardsFromStock();
            }
            double processor = 0.0;
            frames.push_back(TimedFrame(driver, longestWait, &processor));
            processorFrames.push_back(processor);
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    state.counters["cpu_worst_frame"] = double(
        std::distance(processorFrames.begin(), std::max_element(processorFrames.begin(), processorFrames.end())));
    std::sort(processorFrames.begin(), processorFrames.end());
    state.counters["cpu_median_ms"] = processorFrames[processorFrames.size() / 2];
    state.counters["cpu_worst_ms"] = processorFrames.back();
    state.counters["longest_wait_ms"] = longestWait;
}
BENCHMARK(DealFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to a board that takes input, through the splash and the loading screen. Frames are stepped as
// fast as they go with a 60 Hz frame time, so the wall times are the work done and the game seconds are the waits
// the start-up holds on purpose (splash, loading screen); the real window takes about the larger of the two, plus
// whatever a frame longer than the game's 0.1 s cap on a frame's time keeps the waits from counting. The longest
// frame leaves out the headless waits for the threads behind the game (`longest_wait_ms`), as the real loop does;
// the first frame, with its wait for the bars' art, is in `splash_wall_ms`.
void StartToPlayable(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        HeadlessOptions options = GameOptions();
        options.stopAtSplash = true;
        HeadlessDriver driver(options);
        state.counters["splash_wall_ms"] = Milliseconds(std::chrono::steady_clock::now() - start);
        double longestFrame = 0.0;
        double longestWait = 0.0;
        const auto step = [&] { longestFrame = std::max(longestFrame, TimedFrame(driver, longestWait)); };
        int frames = 1;
        while (!driver.HasGame() && frames < 600) {
            step();
            ++frames;
        }
        state.counters["composed_wall_ms"] = Milliseconds(std::chrono::steady_clock::now() - start);
        bool dealing = false;
        const ScopedSubscription watchingDeal = driver.Game().NewGameStarted().Subscribe([&] { dealing = true; });
        while (!dealing && frames < 600) {
            step();
            ++frames;
        }
        state.counters["longest_frame_ms"] = longestFrame;
        state.counters["longest_wait_ms"] = longestWait;
        state.counters["deal_start_wall_ms"] = Milliseconds(std::chrono::steady_clock::now() - start);
        state.counters["deal_start_game_ms"] = frames * HeadlessDriver::kFrameTime * 1000.0;
        while (!driver.Game().BoardInitialized().Value() && frames < 1200) {
            driver.Step();
            ++frames;
        }
        state.counters["dealt_wall_ms"] = Milliseconds(std::chrono::steady_clock::now() - start);
        state.counters["dealt_game_ms"] = frames * HeadlessDriver::kFrameTime * 1000.0;
    }
}
BENCHMARK(StartToPlayable)->Iterations(1)->Unit(benchmark::kMillisecond);

int OpenFiles() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator{}));
}

// Open files before and after five minutes of game time in which the window takes a new random shape every half
// second, from a phone's to a wide desktop's: fonts and textures made for each shape must be let go again.
void OpenFilesWhileResizing(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessDriver driver(GameOptions());
        driver.Step(240);
        const int before = OpenFiles();
        std::mt19937 random(20261231);
        std::uniform_int_distribution<int> width(320, 2560);
        std::uniform_int_distribution<int> height(320, 2560);
        int most = before;
        for (int frame = 0; frame < 5 * 60 * 60; ++frame) {
            if (frame % 30 == 0) {
                driver.Resize(width(random), height(random));
            }
            driver.Step();
            if (frame % 300 == 0) {
                most = std::max(most, OpenFiles());
            }
        }
        state.counters["open_files_before"] = before;
        state.counters["open_files_after"] = OpenFiles();
        state.counters["open_files_most"] = most;
    }
}
BENCHMARK(OpenFilesWhileResizing)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
