/*
 * Listens to the UI system's state changes while enabled and compares each new state, by address,
 * with the handler's five placeholders and the game state. A placeholder leads to a routine that,
 * one frame later, steps back and raises the information popup event; the game state raises its
 * focus event at once. OnEnable and OnDisable bracket the subscription, and the list of pending
 * routines lets OnDisable call off replacements that have not run yet.
 */
#include "shell/UIStatesHandler.h"

#include "engine/Log.h"

namespace tenfold {
namespace {

// Calling an empty std::function would throw, so a source that was not supplied is logged and read
// as 0.
int Read(const std::function<int()>& source, const char* what) {
    if (!source) {
        Log::Warning("UIStatesHandler", std::string("no source for ") + what + "; 0 is shown");
        return 0;
    }
    return source();
}

}  // namespace

void UIStatesHandler::OnEnable() {
    if (!_subscription.IsSubscribed()) {
        _subscription =
            _refs.uiSystem.onStateChanged.Subscribe([this](UIStateBase* state, bool isPopup) {
                OnUiStateChanged(state, isPopup);
            });
    }
}

void UIStatesHandler::OnDisable() {
    _subscription.Reset();
    // The waiting routines hold a pointer to this handler, so they must not outlive it; its
    // destructor comes through here too.
    for (RoutineHandle handle : _pending) {
        _refs.routines.Kill(handle);
    }
    _pending.clear();
}

void UIStatesHandler::OnUiStateChanged(UIStateBase* state, bool) {
    const auto nothing = [] {};
    LocalizationSystem& text = _refs.localizationSystem;
    if (state == &_noAdsState) {
        ReplaceByInformationPopup("no_ads", "ads_unavailable", false, nothing);
    } else if (state == &_noInternetConnectionState) {
        ReplaceByInformationPopup("no_internet_title", "no_internet_description", false, nothing);
    } else if (state == &_jigsawLockedEventState) {
        const bool reached = _refs.unlocks.jigsawUnlockLvlReached && _refs.unlocks.jigsawUnlockLvlReached();
        // The level has to be filled into the text here, so finished strings are passed with
        // localized set, while the no-ads, no-internet and new-event branches pass bare keys.
        const std::string description =
            reached ? text.Localize("jigsaw_locked_cooldown")
                    : text.Localize("jigsaw_locked_text", TextCase::AsIs,
                                    {std::to_string(Read(_refs.unlocks.jigsawEventUnlockLvl, "the jigsaw level"))});
        ReplaceByInformationPopup(text.Localize("jigsaw_locked"), description, true, nothing);
    } else if (state == &_jigsawNewEventState) {
        ReplaceByInformationPopup("jigsaw_new_event_title", "jigsaw_new_event_text", false, nothing);
    } else if (state == &_journeysLockedEventState) {
        const std::string level = std::to_string(Read(_refs.unlocks.journeysUnlockLevel, "the journeys level"));
        ReplaceByInformationPopup(text.Localize("journeys_locked"),
                                  text.Localize("journeys_locked_description", TextCase::AsIs, {level}), true,
                                  nothing);
    } else if (state == &_refs.gameState) {
        _refs.onGameStateFocused.Invoke();
    }
}

void UIStatesHandler::ReplaceByInformationPopup(const std::string& title, const std::string& description,
                                                bool localized, std::function<void()> action) {
    std::erase_if(_pending, [this](RoutineHandle handle) { return !_refs.routines.IsRunning(handle); });
    // The strings are captured by value because the caller's may be gone by the next frame.
    _pending.push_back(_refs.routines.Start(NextFrameThen([this, title, description, localized,
                                                           action = std::move(action)] {
        _refs.uiSystem.OnBack();
        _refs.informationPopupEvent.Invoke(title, description, localized,
                                           {InformationPopupButton{InformationPopupButton::Type::Decline, "OK",
                                                                   action}});
    })));
}

}  // namespace tenfold
