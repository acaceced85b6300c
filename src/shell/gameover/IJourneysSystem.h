#pragma once

namespace tenfold {

// What the game-over screen asks of the journeys event: whether the game was one of its levels and how it went, the
// level's experience, and the ways back into the event. Until the event exists it answers that there is none.
class IJourneysSystem {
public:
    virtual ~IJourneysSystem() = default;
    virtual bool IsJourneyGame() const = 0;
    virtual bool IsJourneyGameWon() const = 0;
    virtual int GetXpReward() const = 0;
    // The current level needs a key before it can be played.
    virtual bool CurrentLevelHasKey() const = 0;
    virtual void StartCurrentLevel() = 0;
    virtual void ShowJourneyEventMap() = 0;
    virtual void TryShowNewEventStartedPopup() = 0;
};

}  // namespace tenfold
