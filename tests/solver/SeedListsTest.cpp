/*
 * Proves the shipped seed lists against the game's rules: a seed is dealt, its stored solution
 * decoded against that layout and replayed to a win. The raw JSON supplies the solutions and the
 * suit and value counts, while SeedListFile supplies the seeds as the game reads them. Replaying
 * covers an even sample of each list; size and distinctness are checked on the whole.
 */
#include "rules/SeedListFile.h"
#include "solver/DealLayout.h"
#include "solver/SolutionCode.h"
#include "solver/SolutionReplay.h"
#include "solver/SolverState.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace tenfold::solver {
namespace {

nlohmann::json ReadList(const std::string& name) {
    std::ifstream file(SeedListFile::DefaultFolder() / name);
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // caller notices because it is no object.
    return nlohmann::json::parse(file, nullptr, false);
}

std::vector<int> SeedsOf(const std::string& name) {
    std::ifstream file(SeedListFile::DefaultFolder() / name);
    return SeedListFile::Read(file, name);
}

// Deals the seed, reads its solution against that very layout and plays it through MovesManager.
ReplayOutcome Prove(int seed, GameModes mode, int values, const std::string& code) {
    HeadlessGame game;
    game.Deal(seed, mode, values);
    game.cardsManager.ReloadAllColumns();
    const SolverLayout layout = DealLayout(game.cardsManager);
    // The code leaves out what the columns imply, so it can only be read against the position it
    // was written for. Text that does not decode counts as illegal.
    const auto moves = SolutionCode::Decode(SolverState::FromLayout(layout), code, SolverGame::FromLayout(layout));
    if (!moves) {
        return ReplayOutcome::Illegal;
    }
    return ReplaySolution(game, *moves).outcome;
}

void ExpectProvenList(const std::string& name, int suits, int values, std::size_t atLeast, int samples) {
    const nlohmann::json list = ReadList(name);
    // A failed assertion leaves only this helper; the loops that call it go on with the next list.
    ASSERT_TRUE(list.is_object()) << name;
    EXPECT_EQ(list["suits"], suits) << name;
    EXPECT_EQ(list["values"], values) << name;
    const std::vector<int> seeds = SeedsOf(name);
    EXPECT_GE(seeds.size(), atLeast) << name;
    EXPECT_EQ(std::set<int>(seeds.begin(), seeds.end()).size(), seeds.size()) << name;
    const auto& entries = list["seeds"];
    // Spreads the samples over the list: 2000 entries and 25 samples give a step of 80. A list
    // shorter than the sample count would give 0, so the minimum of 1 keeps the loop moving and
    // proves every entry.
    const std::size_t step = std::max<std::size_t>(1, entries.size() / static_cast<std::size_t>(samples));
    for (std::size_t i = 0; i < entries.size(); i += step) {
        const int seed = entries[i][0];
        EXPECT_EQ(Prove(seed, static_cast<GameModes>(suits), values, entries[i][1]), ReplayOutcome::Won)
            << name << " seed " << seed;
    }
}

TEST(SeedListsTest, ASampleOfEveryWinnableListIsProvedAgain) {
    const std::size_t required[] = {2000, 2000, 1000, 1000};
    for (int suits = 1; suits <= 4; ++suits) {
        ExpectProvenList(SeedListFile::WinnableFileName(suits), suits, 13, required[suits - 1], 25);
    }
}

TEST(SeedListsTest, ASampleOfEveryQuickGameListIsProvedAgain) {
    for (int values = 1; values <= 13; ++values) {
        ExpectProvenList(SeedListFile::QuickGameFileName(values), 1, values, 200, 5);
    }
}

TEST(SeedListsTest, FirstLevelGamesAreWonByTheGamesOwnHintPlay) {
    // Asking for 100 samples proves each entry as long as the list has fewer than 200.
    ExpectProvenList(SeedListFile::FirstLevelFileName(), 1, 13, 10, 100);
    for (const int seed : SeedsOf(SeedListFile::FirstLevelFileName())) {
        HeadlessGame game;
        game.Deal(seed, GameModes::OneSuit);
        game.cardsManager.ReloadAllColumns();
        // A stored solution is not enough here: following the hints alone must also complete all
        // cards.
        game.PlayByHints();
        EXPECT_FALSE(game.cardsManager.HasUncompletedCards()) << seed;
    }
}

TEST(SeedListsTest, TheRandomPoolHoldsManyDistinctSeeds) {
    // These seeds are only counted and compared; no solution is replayed.
    const std::vector<int> pool = SeedsOf(SeedListFile::RandomPoolFileName());
    EXPECT_GE(pool.size(), 10000u);
    EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), pool.size());
}

}  // namespace
}  // namespace tenfold::solver
