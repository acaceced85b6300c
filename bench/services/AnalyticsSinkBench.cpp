#include <cstdio>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "services/analytics/AnalyticsSink.h"

namespace tenfold {
namespace {

// One game's end as the game reports it: thirteen parameters built, written as a line, said in the log and
// appended to the file at the end of its frame, a frame having this one report.
void BM_LevelEndThroughTheSink(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "tenfold-analytics-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The log still formats and writes each line, into nothing rather than the terminal.
    std::FILE* devNull = std::fopen("/dev/null", "w");
    const Log::Sink previous =
        Log::SetSink([devNull](LogLevel, const std::string& line) { std::fprintf(devNull, "info: %s\n", line.c_str()); });
    Dispatcher dispatcher;
    RoutineRunner routines;
    FrameLoop frames(dispatcher, routines);
    Clock clock;
    clock.Set(DateTime::FromCivil(2026, 6, 15, 12, 0, 0));
    {
        AnalyticsSink sink(frames, clock, folder);
        std::int64_t seed = 40000;
        std::int64_t frameEvents = 0;
        for (auto _ : state) {
            const Parameter parameters[] = {
                Parameter::Text("mode", "Regular"),
                Parameter::Int("total_games_started", 1250),
                Parameter::Int("total_games_won", 731),
                Parameter::Text("status", "won"),
                Parameter::Int("moves", 187),
                Parameter::Int("time", 642),
                Parameter::Int("score", 1467),
                Parameter::Int("undos_used", 3),
                Parameter::Int("hints_used", 2),
                Parameter::Int("wands_used", 0),
                Parameter::Int("wild_cards_used", 1),
                Parameter::Int("seed", ++seed),
                Parameter::Int("suits", 4),
            };
            sink.LogEvent("level_end", parameters);
            if (++frameEvents == state.range(0)) {
                frameEvents = 0;
                sink.Flush();
            }
        }
    }
    std::error_code error;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder / AnalyticsSink::FileName, error));
    Log::SetSink(previous);
    std::fclose(devNull);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelEndThroughTheSink)->Arg(1)->Arg(60)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tenfold

BENCHMARK_MAIN();
