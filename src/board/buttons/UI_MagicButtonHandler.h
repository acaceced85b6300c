#pragma once

#include "engine/Node.h"
#include "framework/Variables.h"
#include "rules/MovesManager.h"
#include "services/Resource.h"

namespace tenfold {

// The magic-wand offer of a screen: the button that uses an owned wand while any is left, else the one that
// gets a wand from an advert; and the report of each wand so received.
class UI_MagicButtonHandler {
public:
    struct Refs {
        Node& useMagicWandButton;
        Node& freeMagicWandButton;
        Resource& magicWandVariable;
        // How many wands one advert gives.
        IntVariable& rewardValueVariable;
        const MovesManager& movesManager;
    };

    explicit UI_MagicButtonHandler(const Refs& refs) : _refs(refs) {}
    UI_MagicButtonHandler(const UI_MagicButtonHandler&) = delete;
    UI_MagicButtonHandler& operator=(const UI_MagicButtonHandler&) = delete;
    ~UI_MagicButtonHandler() { Deactivate(); }

    void Activate();
    void Deactivate();
    void OnMagicWandCollected();

    static constexpr const char* StuckReason = "rewarded_stuck";
    static constexpr const char* MagicReason = "rewarded_magic";

private:
    void Refresh();

    Refs _refs;
    ScopedSubscription _counterSubscription;
};

}  // namespace tenfold
