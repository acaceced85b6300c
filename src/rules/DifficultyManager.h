#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/RandomSource.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/GameModes.h"
#include "rules/GameSeedsVariable.h"
#include "rules/IDealSeedSource.h"
#include "rules/IGameSession.h"
#include "rules/IJourneyGameplay.h"

namespace tenfold {

// Chooses the seed of a regular deal: fixed seeds for the first one-suit games, then deals known to be winnable for
// the first thirty games played, then the large pool; it avoids seeds already played while it can. The seed lists
// are the game's shipped data, given to their variables at assembly.
class DifficultyManager : public IDealSeedSource {
public:
    static constexpr int CountOfGamesToGetWinnableSeed = 30;

    struct Refs {
        IGameSession& gameManager;
        IJourneyGameplay& journeysGameplayLogic;
        GameSeedsVariable& randomSeedsVariable;
        // Element m - 1 for the mode of m suits; a missing list counts as empty.
        std::array<GameSeedsVariable*, 4> winnableSeedsVariables;
        // Keyed by the number of values per suit of a quick game's short deck.
        std::map<int, GameSeedsVariable*> winnableSeedsQuickGameVariables;
        GameModeVariable& gameModeVariable;
        IntArrayVariable& playedSeedsVariable;
        IntVariable& forceSeedVariable;
        IntVariable& seedVariable;
        IntVariable& totalGamesStartedVariable;
        IntVariable& totalGamesPlayedVariable;
        IntArrayVariable& forceFirstLevelConfig;
        SimpleEvent& onGameCompletedEvent;
        BoolEvent& onGameLostEvent;
        RandomSource& random;
    };

    explicit DifficultyManager(Refs refs) : _refs(std::move(refs)) {}
    DifficultyManager(const DifficultyManager&) = delete;
    DifficultyManager& operator=(const DifficultyManager&) = delete;
    ~DifficultyManager() override { OnDisable(); }

    void OnEnable();
    void OnDisable();

    int GetSeed() override;
    void OnGameCompleted();
    void OnGameLost(bool isGameStarted);
    void FillRandomSeeds(GameModes mode, int totalCount, int minSeed, int maxSeed);

private:
    int ChooseSeed();
    const std::vector<std::int32_t>& WinnableSeeds() const;
    int RandomElement(const std::vector<std::int32_t>& seeds);
    int RandomPoolSeed();

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
