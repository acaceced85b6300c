#pragma once

#include <vector>

#include "framework/Event.h"
#include "services/EmptyPopup.h"
#include "services/UIStateBase.h"

namespace tenfold {

class UIBehaviour;

// Which states empty the history when activated, and whether going back first cuts loops out of the history.
struct UIConfiguration {
    std::vector<const UIStateBase*> rootStates;
    bool removeLoops = false;
};

// The one state machine of screens and popups. It keeps the history of activated states (oldest first) and the
// current state, tells listeners of every change, and shows and hides the views whose states are on screen.
//
// On screen are: the current state, the last screen of the history, and the popups opened after that screen, the
// newest on top.
class UISystem {
public:
    UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    void SetConfiguration(UIConfiguration configuration) { _configuration = std::move(configuration); }
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    UIStateBase* CurrentState() const { return _currentState; }
    EmptyPopup& GetEmptyPopup() { return _emptyPopup; }
    const std::vector<UIStateBase*>& States() const { return _states; }

    // (new state, whether it is a popup)
    Event<UIStateBase*, bool> onStateChanged;
    // (previous state, new state)
    Event<UIStateBase*, UIStateBase*> onStatesWillTransition;

    void ChangeState(UIStateBase* state, bool viaBack);
    void OnBack();
    // The device's back key: goes back, unless a view shown for the state on top keeps the key from closing it.
    void OnBackKey();
    void OnBackAll();
    void OnBack_Screen();
    UIStateBase* GetLastPopup() const;
    void ClearAllPopups();
    void InsertState(UIStateBase* state);
    void InsertPopupState(UIStateBase* state);
    void RemoveLastState();
    void RemoveLastPopupState();
    void RemoveStateIfExists(UIStateBase* state);

    // Whether a state's views are on screen now.
    bool IsShown(const UIStateBase* state) const;
    // Card input is allowed only while the game screen or no popup is current.
    bool IsCurrentOrNoPopup(const UIStateBase* gameState) const {
        return _currentState == gameState || _currentState == &_emptyPopup;
    }

    void RegisterView(UIBehaviour& view);
    void UnregisterView(UIBehaviour& view);

private:
    void HandleStateChange(UIStateBase* newState, bool viaBack);
    void RemoveLoops();
    void RefreshViews();

    UIConfiguration _configuration;
    EmptyPopup _emptyPopup;
    std::vector<UIStateBase*> _states;
    UIStateBase* _currentState = nullptr;
    std::vector<UIBehaviour*> _views;
    bool _initialized = false;
};

}  // namespace tenfold
