#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "FrameClock.h"
#include "app/HeadlessDriver.h"

namespace tenfold {
namespace {

// Frame time while the rules play their slides, software renderer, 720 by 1280: a new player's first start up to
// the rules that open over the first deal, then 300 frames of each page as the real loop runs them (the headless
// wait for the asset worker is left out, as the real loop never waits for it). The median and worst of all the
// frames, and the worst page's median.
void TutorialFrame(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> processorFrames;
    double worstPageMedian = 0.0;
    for (auto _ : state) {
        HeadlessOptions options;
        options.game = true;
        options.assetsFolder = TENFOLD_BENCH_ASSETS_DIR;
        HeadlessDriver driver(options);
        Popup_GameRules& rules = driver.Game().Tutorial().RulesPopup();
        for (int i = 0; i < 900 && !rules.IsOnTop(); ++i) {
            driver.Step();
        }
        if (!rules.IsOnTop()) {
            state.SkipWithError("the rules did not open over the first deal");
            return;
        }
        driver.Step(30);
        frames.clear();
        processorFrames.clear();
        for (int page = 0; page < rules.TotalSlides(); ++page) {
            std::vector<double> pageFrames;
            for (int i = 0; i < 300; ++i) {
                driver.WaitForBackgroundWork();
                const auto start = std::chrono::steady_clock::now();
                const double processorStart = ThreadMilliseconds();
                driver.App().Step(HeadlessDriver::kFrameTime);
                processorFrames.push_back(ThreadMilliseconds() - processorStart);
                pageFrames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            }
            frames.insert(frames.end(), pageFrames.begin(), pageFrames.end());
            std::sort(pageFrames.begin(), pageFrames.end());
            worstPageMedian = std::max(worstPageMedian, pageFrames[pageFrames.size() / 2]);
            state.counters["page" + std::to_string(page) + "_median_ms"] = pageFrames[pageFrames.size() / 2];
            rules.OnNextButtonClick();
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["worst_ms"] = frames.back();
    std::sort(processorFrames.begin(), processorFrames.end());
    state.counters["cpu_median_ms"] = processorFrames[processorFrames.size() / 2];
    state.counters["cpu_p95_ms"] = processorFrames[processorFrames.size() * 95 / 100];
    state.counters["worst_page_median_ms"] = worstPageMedian;
}
BENCHMARK(TutorialFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
