/*
 * Times saving a game with a padded move history to a database in a temporary folder, which is
 * deleted before and after the run. Each timed pass calls the game's own save first and the
 * storage service's second.
 */
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/StorageService.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {
namespace {

// One frame's save of a game in progress: the whole layout and a 300-move history, written in one transaction.
void BM_SaveGameInProgress(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "tenfold-save-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    HeadlessGame game;
    game.Deal(7, GameModes::FourSuits);
    game.cardsManager.ReloadAllColumns();
    auto& history = game.movesDataVariable.Edit().CompletedMoves;
    // One and the same move is appended until the length is reached. It is never played on the
    // board, only stored.
    while (history.size() < 300) {
        history.push_back(Move(MoveType::General, {44, 45, 46}, CardLocation::Board, CardLocation::Board, 4, 7, 4, true));
    }
    StorageService storage(folder / "player.db");
    storage.Track(game.cardsDataVariable);
    storage.Track(game.movesDataVariable);
    for (auto _ : state) {
        game.movesManager.SaveData();
        benchmark::DoNotOptimize(storage.SaveDirty());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveGameInProgress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tenfold
