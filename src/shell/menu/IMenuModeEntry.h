#pragma once

#include "framework/Events.h"

namespace tenfold {

// What the main menu asks of a game mode that has a button of its own there (the daily challenge, the jigsaw
// event, the journeys event). A mode that is not in the game yet answers "not enabled", and its button stays hidden.
class IMenuModeEntry {
public:
    virtual ~IMenuModeEntry() = default;
    // The mode exists and runs now (an event is on); only then is its button shown.
    virtual bool IsEnabled() const = 0;
    // The player has reached the mode; a locked button goes after the unlocked ones, by its unlock level.
    virtual bool IsUnlocked() const = 0;
    virtual int UnlockLevel() const = 0;
    // Something waits there that the player has not seen yet (a challenge not played today, an event not opened).
    virtual bool HasNews() const = 0;
    virtual void OnMenuButtonClicked() = 0;
    // Raised whenever one of the answers above may have changed.
    virtual SimpleEvent& OnChanged() = 0;
};

}  // namespace tenfold
