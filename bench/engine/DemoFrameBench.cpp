#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/HeadlessDriver.h"
#include "engine/RenderBackend.h"

namespace tenfold {
namespace {

enum Scene { kScreen = 0, kPopupOpen = 1, kPopupOpeningAndClosing = 2 };

// Frame time of the demo scene, software renderer, 720 by 1280: every frame steps the whole loop (events, routines,
// tweens, particles, layout, drawing and present). Reports the median and the worst of 600 frames: the screen alone,
// with the information popup open, and with the popup opened and closed again every 60 frames.
void DemoSceneFrame(benchmark::State& state) {
    HeadlessDriver driver({720, 1280, {}, {}});
    driver.Step(60);
    if (state.range(0) == kPopupOpen) {
        driver.Tap(driver.PointOf(driver.App().Demo().MessageButton()));
        driver.Step(30);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        frames.clear();
        for (int i = 0; i < 600; ++i) {
            if (state.range(0) == kPopupOpeningAndClosing && i % 60 == 0) {
                if (i % 120 == 0) {
                    driver.App().Demo().ShowMessage();
                } else {
                    driver.App().UI().OnBack();
                }
            }
            const auto start = std::chrono::steady_clock::now();
            driver.Step();
            frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    RenderBackend& backend = driver.App().MainWindow().Backend();
    state.counters["draw_calls"] = backend.DrawCallsLastFrame();
    state.counters["kept_megapixels"] = static_cast<double>(backend.CachedPixels()) / 1e6;
}
BENCHMARK(DemoSceneFrame)->Arg(kScreen)->Arg(kPopupOpen)->Arg(kPopupOpeningAndClosing)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
