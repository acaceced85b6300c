/*
 * Finds seeds whose deals can be proven winnable and writes them, with their encoded solutions, as
 * JSON lists into one folder. WriteAll drives the work: for each list it first collects the seeds
 * in memory, then writes the file, then reports progress, and it returns at the first failed
 * write. Solving runs in parallel batches, but results are gathered by seed order, so thread
 * timing does not change a list. The random pool is the exception: its seeds are drawn, not
 * solved.
 */
#include "solver/SeedListBuilder.h"

#include "rules/SeedListFile.h"
#include "solver/DealSolver.h"
#include "solver/ParallelRunner.h"
#include "solver/SolutionCode.h"
#include "solver/SolverState.h"
#include "tenfold-tool/HeadlessGame.h"
#include "tenfold-tool/ReplacedFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace tenfold::solver {

namespace {

// A deal found lost and one the solver gave up on both return nothing. The solution is encoded
// against the same layout that was solved, because the text leaves out card indexes that follow
// from the position.
std::optional<std::string> ProveSeed(int seed, GameModes mode, int valuesPerSuit) {
    const DealSolution deal = SolveDeal(seed, mode, valuesPerSuit);
    if (deal.result.outcome != SolverOutcome::Won) {
        return std::nullopt;
    }
    return SolutionCode::Encode(SolverState::FromLayout(deal.layout), deal.result.solution,
                                SolverGame::FromLayout(deal.layout));
}

// Number of moves of the game's own hint play when it wins the one-suit deal, else nothing.
std::optional<int> HintPlayMoves(int seed) {
    // Each call plays on its own HeadlessGame, since FirstLevel runs many of these calls in
    // parallel.
    HeadlessGame game;
    game.Deal(seed, GameModes::OneSuit);
    game.cardsManager.ReloadAllColumns();
    game.PlayByHints();
    if (game.cardsManager.HasUncompletedCards()) {
        return std::nullopt;
    }
    return static_cast<int>(game.movesManager.CompletedMoves().size());
}

// The header must end in a comma, as Header's does, because the seeds key follows it directly. The
// solution text goes in unescaped: SolutionCode emits digits, 'd' and parentheses, none of which
// JSON needs escaped. An entry looks like [5,"37d"].
bool WriteProven(const std::filesystem::path& path, const std::string& header,
                 const std::vector<std::pair<int, std::string>>& seeds, std::string& error) {
    ReplacedFile file(path);
    file.Stream() << "{" << header << "\"seeds\":[";
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        file.Stream() << (i == 0 ? "\n" : ",\n") << "[" << seeds[i].first << ",\"" << seeds[i].second << "\"]";
    }
    file.Stream() << "]}\n";
    // The result of the whole write is known here; on failure the reason is left in `error` for
    // WriteAll to return.
    return file.Commit(error);
}

bool WritePool(const std::filesystem::path& path, const std::vector<int>& seeds, std::string& error) {
    ReplacedFile file(path);
    file.Stream() << "{\"seeds\":[";
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // Breaks the line before every twentieth seed: index 0 gets a bare line break, index 20 a
        // comma and then the break.
        file.Stream() << (i == 0 ? "" : ",") << (i % 20 == 0 ? "\n" : "") << seeds[i];
    }
    file.Stream() << "]}\n";
    return file.Commit(error);
}

std::string Header(GameModes mode, int valuesPerSuit) {
    return "\"suits\":" + std::to_string(static_cast<int>(mode)) + ",\"values\":" + std::to_string(valuesPerSuit) +
           ",\"budget\":" + std::to_string(DefaultBudget(mode)) + ",";
}

}  // namespace

SeedListBuilder::ProvenSeeds SeedListBuilder::Winnable(GameModes mode, int valuesPerSuit, int count) const {
    ProvenSeeds proven;
    const unsigned threads = _threads == 0 ? std::max(1u, std::thread::hardware_concurrency()) : _threads;
    // Four deals a thread keep the cores busy while a slow deal is solved. With 8 threads the
    // batches are seeds 1 to 32, then 33 to 64, and so on.
    const int batch = static_cast<int>(threads) * 4;
    for (int first = 1; static_cast<int>(proven.size()) < count; first += batch) {
        std::vector<std::optional<std::string>> solutions(static_cast<std::size_t>(batch));
        // Each task writes its own slot, so the slots need no lock; the vector must keep its size
        // while the tasks run.
        RunParallel(batch, threads, [&](int i) { solutions[i] = ProveSeed(first + i, mode, valuesPerSuit); });
        // Reading the slots in index order keeps the lowest winning seeds. Once the count is
        // reached, the batch's further solutions are dropped, so the batch size does not show in
        // the list.
        for (int i = 0; i < batch && static_cast<int>(proven.size()) < count; ++i) {
            if (solutions[i]) {
                proven.emplace_back(first + i, *solutions[i]);
            }
        }
    }
    return proven;
}

// The first games are the easiest among the first one-suit deals that the hint play wins: fewest hint moves first.
SeedListBuilder::ProvenSeeds SeedListBuilder::FirstLevel() const {
    // Five times as many candidates as needed are gathered, so that there is a choice of easy
    // deals: for 10 games, the first 50 seeds that the hint play wins.
    const int candidates = _counts.firstLevel * 5;
    std::vector<std::pair<int, int>> byMoves;
    for (int first = 1; static_cast<int>(byMoves.size()) < candidates; first += candidates) {
        std::vector<std::optional<int>> moves(static_cast<std::size_t>(candidates));
        RunParallel(candidates, _threads, [&](int i) { moves[i] = HintPlayMoves(first + i); });
        for (int i = 0; i < candidates && static_cast<int>(byMoves.size()) < candidates; ++i) {
            if (moves[i]) {
                byMoves.emplace_back(*moves[i], first + i);
            }
        }
    }
    // The pairs compare by move count first and by seed second, so deals of equal length come in
    // seed order.
    std::stable_sort(byMoves.begin(), byMoves.end());
    ProvenSeeds proven;
    for (const auto& [moves, seed] : byMoves) {
        if (static_cast<int>(proven.size()) == _counts.firstLevel) {
            break;
        }
        // A hint win gives no solution text, so the solver must win the deal too. A seed it cannot
        // prove is passed over for the next easiest, and the list ends up shorter if the
        // candidates run out.
        if (const auto solution = ProveSeed(seed, GameModes::OneSuit, 13)) {
            proven.emplace_back(seed, *solution);
        }
    }
    return proven;
}

std::vector<int> SeedListBuilder::RandomPool() const {
    // The fixed start value and the standard's exact definition of mt19937 give the same pool on
    // every run. A library distribution instead of the remainder below could differ between
    // standard libraries.
    std::mt19937 generator(20261222u);
    std::set<int> drawn;
    std::vector<int> pool;
    while (static_cast<int>(pool.size()) < _counts.randomPool) {
        // The remainder is 0 to 2147483645, so the seed is 1 to 2147483646: never 0, and within a
        // 32-bit int.
        const int seed = 1 + static_cast<int>(generator() % 2147483646u);
        if (drawn.insert(seed).second) {
            pool.push_back(seed);
        }
    }
    return pool;
}

SeedListWrite SeedListBuilder::WriteAll(const std::filesystem::path& folder,
                                        const std::function<void(const SeedListProgress&)>& progress) const {
    SeedListWrite result;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // A path that exists but is no folder may come without an error code, hence the message with
    // an optional reason.
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        result.error = "cannot make the folder " + folder.string() + (failure ? ": " + failure.message() : "");
        return result;
    }
    // Four winnable lists, thirteen quick games, the first level and the random pool: 19 in total,
    // which must match the calls of `wrote` below.
    SeedListProgress done{0, 4 + 13 + 2, 0};
    const auto wrote = [&](const std::string& name, int seeds) {
        result.written.push_back(name);
        ++done.listsDone;
        done.seedsProven += seeds;
        if (progress) {
            progress(done);
        }
    };
    for (int suits = 1; suits <= 4; ++suits) {
        const auto mode = static_cast<GameModes>(suits);
        const std::string name = SeedListFile::WinnableFileName(suits);
        const auto seeds = Winnable(mode, 13, _counts.winnable[suits - 1]);
        if (!WriteProven(folder / name, Header(mode, 13), seeds, result.error)) {
            return result;
        }
        wrote(name, static_cast<int>(seeds.size()));
    }
    for (int values = 1; values <= 13; ++values) {
        const std::string name = SeedListFile::QuickGameFileName(values);
        const auto seeds = Winnable(GameModes::OneSuit, values, _counts.quickGame);
        if (!WriteProven(folder / name, Header(GameModes::OneSuit, values), seeds, result.error)) {
            return result;
        }
        wrote(name, static_cast<int>(seeds.size()));
    }
    const auto first = FirstLevel();
    if (!WriteProven(folder / SeedListFile::FirstLevelFileName(), Header(GameModes::OneSuit, 13), first,
                     result.error)) {
        return result;
    }
    wrote(SeedListFile::FirstLevelFileName(), static_cast<int>(first.size()));
    if (!WritePool(folder / SeedListFile::RandomPoolFileName(), RandomPool(), result.error)) {
        return result;
    }
    // The pool's seeds are unproven, so they add nothing to the count of proven seeds.
    wrote(SeedListFile::RandomPoolFileName(), 0);
    return result;
}

}  // namespace tenfold::solver
