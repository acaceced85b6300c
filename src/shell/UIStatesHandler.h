#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "services/UIStatePopup.h"
#include "services/UISystem.h"

namespace tenfold {

// Turns the placeholder states that other code activates to have a message shown (no internet, no ads, a locked
// or new event) into information popups, and tells the game screen's views when the game screen is focused again.
class UIStatesHandler {
public:
    // What the handler reads from the jigsaw and journeys event services.
    struct EventUnlocks {
        std::function<bool()> jigsawUnlockLvlReached;
        std::function<int()> jigsawEventUnlockLvl;
        std::function<int()> journeysUnlockLevel;
    };

    struct Refs {
        UISystem& uiSystem;
        RoutineRunner& routines;
        LocalizationSystem& localizationSystem;
        EventUnlocks unlocks;
        UIStateBase& gameState;
        InformationPopupEvent& informationPopupEvent;
        SimpleEvent& onGameStateFocused;
    };

    explicit UIStatesHandler(const Refs& refs)
        : _refs(refs),
          _noInternetConnectionState(refs.uiSystem, "NoInternetConnection"),
          _noAdsState(refs.uiSystem, "NoAds"),
          _jigsawLockedEventState(refs.uiSystem, "JigsawLockedEvent"),
          _jigsawNewEventState(refs.uiSystem, "JigsawNewEvent"),
          _journeysLockedEventState(refs.uiSystem, "JourneysLockedEvent") {}
    UIStatesHandler(const UIStatesHandler&) = delete;
    UIStatesHandler& operator=(const UIStatesHandler&) = delete;
    ~UIStatesHandler() { OnDisable(); }

    // The placeholders: activating one has its message shown instead.
    UIStatePopup& NoInternetConnectionState() { return _noInternetConnectionState; }
    UIStatePopup& NoAdsState() { return _noAdsState; }
    UIStatePopup& JigsawLockedEventState() { return _jigsawLockedEventState; }
    UIStatePopup& JigsawNewEventState() { return _jigsawNewEventState; }
    UIStatePopup& JourneysLockedEventState() { return _journeysLockedEventState; }

    void OnEnable();
    void OnDisable();

    void OnUiStateChanged(UIStateBase* state, bool isPopup);
    void ReplaceByInformationPopup(const std::string& title, const std::string& description, bool localized,
                                   std::function<void()> action);

private:
    Refs _refs;
    UIStatePopup _noInternetConnectionState;
    UIStatePopup _noAdsState;
    UIStatePopup _jigsawLockedEventState;
    UIStatePopup _jigsawNewEventState;
    UIStatePopup _journeysLockedEventState;
    ScopedSubscription _subscription;
    // Replacements waiting for their frame; dropped when the handler is disabled.
    std::vector<RoutineHandle> _pending;
};

}  // namespace tenfold
