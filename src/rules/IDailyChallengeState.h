#pragma once

namespace tenfold {

// What the rules ask of the daily challenges: whether one is being played, its seed, and to record its win.
class IDailyChallengeState {
public:
    virtual ~IDailyChallengeState() = default;
    virtual bool IsActive() const = 0;
    virtual int Seed() const = 0;
    virtual void CompleteChallenge() = 0;
};

}  // namespace tenfold
