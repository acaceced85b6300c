#pragma once

namespace tenfold {

// What the game flow asks of the journey level beyond what the rules ask.
class IJourneyGameFlow {
public:
    virtual ~IJourneyGameFlow() = default;
    // The level's end was already reported.
    virtual bool LevelEndEventSent() const = 0;
    // Puts the goal record back to the level's start and saves it, for a retry.
    virtual void ResetGoal() = 0;
    // False once the level's limit (moves or time) has run out.
    virtual bool IsJourneyGoalLimitCompleted(bool afterMove) const = 0;
    // The journey event of the saved level is still the one running and still open to the player.
    virtual bool IsSavedJourneyEventAvailable() const = 0;
};

// Starts the day's challenge record when its deal begins.
class IDailyChallengeActivation {
public:
    virtual ~IDailyChallengeActivation() = default;
    virtual void ActivateChallenge() = 0;
};

}  // namespace tenfold
