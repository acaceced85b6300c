#pragma once

#include <vector>

#include "engine/RoutineRunner.h"
#include "flow/GameManager.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "services/Resource.h"
#include "services/UISystem.h"

namespace tenfold {

// Stars: one for every won game and more from rewards, filling the star chest level by level along the curve. A
// win rolls the level over at once; stars from a reward fill the chest in its popup first and roll over when the
// chest is claimed.
class StarsManager {
public:
    struct Refs {
        Resource& currentStarsVariable;
        IntVariable& currentLevelVariable;
        IntVariable& levelTargetStarsVariable;
        IntArrayVariable& starsLevelsVariable;
        UIStateBase& starChestFillState;
        const UIStateBase& emptyPopupState;
        const UISystem& uiSystem;
        const GameManager& gameManager;
        RoutineRunner& routines;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onStarChestRewardsClaimedEvent;
        SimpleEvent& onSystemsInitialized;
    };

    explicit StarsManager(Refs refs) : _refs(refs) {}
    StarsManager(const StarsManager&) = delete;
    StarsManager& operator=(const StarsManager&) = delete;
    ~StarsManager() { OnDisable(); }

    void OnEnable();
    void OnDisable();

    int StarsCount() const { return _refs.currentStarsVariable.Value(); }
    int Level() const { return _refs.currentLevelVariable.Value(); }
    int LevelTargetStars() const { return _refs.levelTargetStarsVariable.Value(); }
    float Completion() const { return Ratio(StarsCount(), LevelTargetStars()); }
    float PreviousState_Completion() const { return Ratio(PreviousState_StarsCount, PreviousState_LevelTargetStars); }
    int TotalStars();
    bool IsNewLevelReached() const { return _isNewLevelReached; }

    int GetStarsForLevel(int level);
    void AddStars(int value, bool animate);
    void RecalculateStarsLevel();
    void SetStars(int value, bool animate);
    void SetStarsToAlmostNextLevel() { _refs.currentStarsVariable.SetValue(LevelTargetStars() - 1); }

    // The count and target just before the latest change, for views that animate from there.
    int PreviousState_StarsCount = 0;
    int PreviousState_LevelTargetStars = 0;

private:
    void Initialize() { EnsureTarget(); }
    void OnGameCompleted();
    // A target of 0 was never computed; one below 0 is damage. Either is computed from the curve.
    void EnsureTarget();
    // Opens the chest's fill popup once no other popup is open.
    void StartFill();
    Routine FillRoutine();
    static float Ratio(int count, int target) {
        return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0.0f;
    }

    Refs _refs;
    bool _isNewLevelReached = false;
    RoutineHandle _fill;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
