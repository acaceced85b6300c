/*
 * Measures how long picking the next hint takes and how many heap allocations it makes. Sixteen
 * games are dealt, played and partly undone before the timed loop starts, and the loop then asks
 * them for a hint in turn. The allocation count is read on either side of the loop, so the setup
 * stays out of it.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {
namespace {

// Positions from self-play: each deal is played by hints to its end and taken back to a third of its length,
// where the board is busiest.
std::vector<std::unique_ptr<HeadlessGame>> SelfPlayPositions(GameModes mode) {
    std::vector<std::unique_ptr<HeadlessGame>> positions;
    for (int seed = 1; seed <= 16; ++seed) {
        auto game = std::make_unique<HeadlessGame>();
        game->Deal(seed, mode);
        game->cardsManager.ReloadAllColumns();
        game->PlayByHints();
        // Whole-number division rounds down: 100 completed moves give a stop of 33, so 67 are
        // undone, while a game of two moves or fewer is taken back to none.
        const std::size_t stop = game->movesManager.CompletedMoves().size() / 3;
        while (game->movesManager.CompletedMoves().size() > stop) {
            game->movesManager.UndoLatestMove();
        }
        positions.push_back(std::move(game));
    }
    return positions;
}

void BM_GetNextMoveHint(benchmark::State& state) {
    const auto positions = SelfPlayPositions(static_cast<GameModes>(state.range(0)));
    std::size_t next = 0;
    const auto allocationsBefore = AllocationCount();
    for (auto _ : state) {
        auto hint = positions[next]->hintsManager.GetNextMoveHint();
        benchmark::DoNotOptimize(hint);
        next = (next + 1) % positions.size();
    }
    state.counters["allocs_per_hint"] = static_cast<double>(AllocationCount() - allocationsBefore) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetNextMoveHint)->Arg(1)->Arg(2)->Arg(4)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tenfold
