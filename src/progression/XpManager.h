#pragma once

#include <vector>

#include "framework/Condition.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "progression/XpRewardType.h"
#include "progression/XpRewardsDataVariable_Configurable.h"
#include "rules/IGameSession.h"

namespace tenfold {

// Experience: what a won game is worth by the reward rules, and the levels the points fill along the curve. The
// game-over screen asks what a win is worth and adds it while the points fly.
class XpManager {
public:
    struct Refs {
        IntVariable& currentLevelVariable;
        IntVariable& playerLevelVariable;
        IntVariable& currentXpVariable;
        IntVariable& targetXpVariable;
        BoolVariable& xpNewLevelReachedVariable;
        IntArrayVariable& xpLevelsVariable;
        XpRewardsDataVariable_Configurable& xpRewardsDataVariable;
        const IGameSession& gameManager;
        // A missing condition never holds, so its rule does not apply.
        const Condition* isDailyChallengeCondition;
        const Condition* isFirstWinOfDayCondition;
        const Condition* isSecondWinOfDayCondition;
        const Condition* isWinWithinSecondsCondition;
        const Condition* isWinWithinMovesCondition;
        const Condition* isFewestMoveWinOfDayCondition;
        const Condition* isHighestScoreWinOfDayCondition;
        const Condition* isFastestWinOfDayCondition;
        SimpleEvent& onSystemsInitialized;
        BoolEvent& onGameInitializedEvent;
    };

    explicit XpManager(Refs refs) : _refs(refs) {}
    XpManager(const XpManager&) = delete;
    XpManager& operator=(const XpManager&) = delete;
    ~XpManager() { OnDisable(); }

    void OnEnable();
    void OnDisable();

    int DisplayLevel() const { return _refs.currentLevelVariable.Value() + 1; }
    int CurrentXp() const { return _refs.currentXpVariable.Value(); }
    int LevelTargetXp() const { return _refs.targetXpVariable.Value(); }
    float Completion() const;
    bool IsNewLevelReached() const { return _refs.xpNewLevelReachedVariable.Value(); }
    int PreviousTargetXp() const { return _previousTargetXp; }
    int TotalXP();
    // The points the rule is priced at, whether or not it holds for the game just won.
    int GetXpReward(XpRewardType type) const { return _refs.xpRewardsDataVariable.GetXpReward(type); }

    // What the views follow: the XP inside the level and the flag of a level just filled.
    IntVariable& CurrentXpVariable() const { return _refs.currentXpVariable; }
    BoolVariable& NewLevelReachedVariable() const { return _refs.xpNewLevelReachedVariable; }
    IntVariable& PlayerLevelVariable() const { return _refs.playerLevelVariable; }

    int GetXpForLevel(int level);
    bool IsXpRewardValid(XpRewardType type) const;
    int GetXpRewardForCompletedLevel() const;

    void AddXp(int value, bool debug);
    void SetXP(int value, bool debug);
    void SetLevel(int value);
    void SetXpToAlmostNextLevel();

private:
    void Initialize();
    // A target of 0 was never computed; one below 0 is damage. Either is computed from the curve.
    void EnsureTarget();
    // The player level and the target follow the level index, whoever changed it.
    void OnLevelIndexChanged();
    static bool Holds(const Condition* condition) { return condition != nullptr && condition->IsValid(); }

    Refs _refs;
    int _previousTargetXp = 0;
    int _knownLevelIndex = 0;
    std::vector<ScopedSubscription> _subscriptions;
    ScopedSubscription _levelSubscription;
};

}  // namespace tenfold
