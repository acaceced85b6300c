#pragma once

#include "shell/gameover/IJigsawSystem.h"
#include "shell/gameover/IJourneysSystem.h"

namespace tenfold {

// Until the journeys and the jigsaw event exist, no game is one of theirs and they have nothing to show.
class NoJourneysEvent : public IJourneysSystem {
public:
    bool IsJourneyGame() const override { return false; }
    bool IsJourneyGameWon() const override { return false; }
    int GetXpReward() const override { return 0; }
    bool CurrentLevelHasKey() const override { return false; }
    void StartCurrentLevel() override {}
    void ShowJourneyEventMap() override {}
    void TryShowNewEventStartedPopup() override {}
};

class NoJigsawEvent : public IJigsawSystem {
public:
    bool IsJigsawMode() const override { return false; }
    void OpenJigsawPopup() override {}
};

}  // namespace tenfold
