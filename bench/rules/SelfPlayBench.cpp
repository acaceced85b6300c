#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {
namespace {

// A whole deal, dealt and played by hints to its end, as the result simulator plays it.
void BM_SelfPlayDeal(benchmark::State& state) {
    HeadlessGame game;
    int seed = 1;
    std::size_t moves = 0;
    const auto allocationsBefore = AllocationCount();
    for (auto _ : state) {
        game.Deal(seed++, static_cast<GameModes>(state.range(0)));
        game.cardsManager.ReloadAllColumns();
        game.PlayByHints();
        moves += game.movesManager.CompletedMoves().size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_move"] = static_cast<double>(AllocationCount() - allocationsBefore) /
                                        static_cast<double>(moves);
    state.counters["moves_per_deal"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SelfPlayDeal)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenfold
