/*
 * Stands in for the game session and the daily challenge with plain flags a test can set, while
 * the actions do nothing and the seed is 0.
 */
#pragma once

#include "rules/IDailyChallengeState.h"
#include "rules/IGameSession.h"

namespace tenfold {

struct FakeGameSession : IGameSession {
    bool journey = false;
    bool IsJourneyGame() const override { return journey; }
    void StopTimer() override {}
};

struct FakeDailyChallenge : IDailyChallengeState {
    bool active = false;
    bool IsActive() const override { return active; }
    int Seed() const override { return 0; }
    void CompleteChallenge() override {}
};

}  // namespace tenfold
