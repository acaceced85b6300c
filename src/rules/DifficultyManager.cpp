/*
 * Picks the seed for a deal by trying sources in a fixed order: a forced seed, the fixed first
 * levels, an unplayed winnable seed, then the random pool. GetSeed stores the choice in the shared
 * seed variable, and the game-end handlers later read it from there to mark the seed as played.
 * The variable must therefore keep the dealt seed until the game ends.
 */
#include "rules/DifficultyManager.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/Log.h"

namespace tenfold {
namespace {

const std::vector<std::int32_t> kNoSeeds;

}  // namespace

void DifficultyManager::OnEnable() {
    // Dropping old subscriptions first keeps a repeated enable from recording a finished game
    // twice.
    OnDisable();
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(
        _refs.onGameLostEvent.Subscribe([this](bool isGameStarted) { OnGameLost(isGameStarted); }));
}

void DifficultyManager::OnDisable() {
    _subscriptions.clear();
}

int DifficultyManager::GetSeed() {
    const int seed = ChooseSeed();
    _refs.seedVariable.SetValue(seed);
    return seed;
}

int DifficultyManager::ChooseSeed() {
    if (_refs.forceSeedVariable.Value() >= 1) {
        const int forced = _refs.forceSeedVariable.Value();
        // A forced seed serves one deal; zero means none is waiting.
        _refs.forceSeedVariable.SetValue(0);
        return forced;
    }
    const bool journey = _refs.gameManager.IsJourneyGame();
    const auto& firstLevels = _refs.forceFirstLevelConfig.Value();
    const int started = _refs.totalGamesStartedVariable.Value();
    // The started count is one-based here: with three fixed levels, count 3 takes element 2 and
    // count 4 falls through.
    if (!journey && _refs.gameModeVariable.Value() == GameModes::OneSuit && started >= 1 &&
        started <= static_cast<int>(firstLevels.size())) {
        return firstLevels[static_cast<std::size_t>(started - 1)];
    }
    const auto& winnable = WinnableSeeds();
    if (journey || _refs.totalGamesPlayedVariable.Value() <= CountOfGamesToGetWinnableSeed) {
        // Draws without replacement from a copy, so the shipped list stays intact and the loop
        // ends after at most one draw per seed, even when all were played.
        auto remaining = winnable;
        while (!remaining.empty()) {
            const auto pick = static_cast<std::size_t>(_refs.random.Range(0, static_cast<int>(remaining.size())));
            if (!_refs.playedSeedsVariable.Contains(remaining[pick])) {
                return remaining[pick];
            }
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    // A journey game would rather repeat a played winnable seed than take one from the pool, which
    // carries no promise of being winnable.
    if (journey && !winnable.empty()) {
        return RandomElement(winnable);
    }
    return RandomPoolSeed();
}

const std::vector<std::int32_t>& DifficultyManager::WinnableSeeds() const {
    const auto& journey = _refs.journeysGameplayLogic;
    if (_refs.gameManager.IsJourneyGame() && journey.IsQuickGameGoal()) {
        auto it = _refs.winnableSeedsQuickGameVariables.find(journey.GoalSubGoalValue());
        // A quick game without its own list falls through to the list of the current mode.
        if (it != _refs.winnableSeedsQuickGameVariables.end() && it->second != nullptr) {
            return it->second->Value();
        }
    }
    const int mode = static_cast<int>(_refs.gameModeVariable.Value());
    if (mode < 1 || mode > 4 || _refs.winnableSeedsVariables[static_cast<std::size_t>(mode - 1)] == nullptr) {
        return kNoSeeds;
    }
    return _refs.winnableSeedsVariables[static_cast<std::size_t>(mode - 1)]->Value();
}

int DifficultyManager::RandomElement(const std::vector<std::int32_t>& seeds) {
    return seeds[static_cast<std::size_t>(_refs.random.Range(0, static_cast<int>(seeds.size())))];
}

// The pool is shipped data; should it ever come empty, a fresh seed still gives a deal.
int DifficultyManager::RandomPoolSeed() {
    const auto& pool = _refs.randomSeedsVariable.Value();
    if (!pool.empty()) {
        return RandomElement(pool);
    }
    Log::Warning("DifficultyManager", "the random seed pool is empty; dealing a fresh seed");
    return _refs.random.Range(1, std::numeric_limits<int>::max());
}

void DifficultyManager::OnGameCompleted() { _refs.playedSeedsVariable.Add(_refs.seedVariable.Value()); }

void DifficultyManager::OnGameLost(bool isGameStarted) {
    // A loss reported before the game started leaves its seed available for a later deal.
    if (isGameStarted) {
        _refs.playedSeedsVariable.Add(_refs.seedVariable.Value());
    }
}

void DifficultyManager::FillRandomSeeds(GameModes, int totalCount, int minSeed, int maxSeed) {
    // The range is widened to hold enough distinct seeds, or the loop below could not end: 5 seeds
    // from 1 to 3 gives an upper bound of 6. The cap one below the int maximum keeps upper + 1
    // from overflowing, and count shrinks to whatever range is left.
    const long long top = std::max<long long>(maxSeed, static_cast<long long>(minSeed) + totalCount);
    const int upper = static_cast<int>(std::min<long long>(top, std::numeric_limits<int>::max() - 1LL));
    const long long available = static_cast<long long>(upper) - minSeed + 1;
    const int count = static_cast<int>(std::min<long long>(std::max(totalCount, 0), available));
    std::set<int> drawn;
    std::vector<std::int32_t> seeds;
    while (static_cast<int>(seeds.size()) < count) {
        const int seed = _refs.random.Range(minSeed, upper + 1);
        if (drawn.insert(seed).second) {
            seeds.push_back(seed);
        }
    }
    _refs.randomSeedsVariable.SetDefaultValue(seeds);
    Log::Info("DifficultyManager", "Seeds File Initialized");
}

}  // namespace tenfold
