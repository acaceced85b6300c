#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"
#include "services/TransitionBase.h"
#include "services/UIStateBase.h"

namespace tenfold {

class UISystem;
class UIBehaviour_Component;

// Base of every screen and popup view: a node tree shown while one of its states is on screen.
//
// "Enabled" means the view is present and listening (a hidden popup may be enabled and waiting for its channel);
// "shown" means its states are on screen. Each time it is shown, ActivateContent and its components' Activated
// run, then the show transition, then OnOpened; each time it is hidden, DeactivateContent and Deactivated, then the
// hide transition, then its nodes go inactive and OnClosed runs.
class UIBehaviour {
public:
    UIBehaviour(UISystem& system, Node& root, std::vector<UIStateBase*> states);
    UIBehaviour(const UIBehaviour&) = delete;
    UIBehaviour& operator=(const UIBehaviour&) = delete;
    virtual ~UIBehaviour();

    UISystem& uiSystem;
    std::vector<UIStateBase*> activeStates;

    Node& Root() const { return _root; }
    bool IsShown() const { return _shown; }
    bool IsEnabled() const { return _enabled; }

    // Joins the UI system: from now on it is shown and hidden with its states.
    void Enable();
    void Disable();

    // Shows and hides the view with this motion instead of at once; the view does not own it.
    void SetTransition(TransitionBase* transition) { _transition = transition; }

    void AddComponent(UIBehaviour_Component& component);
    void RemoveComponent(UIBehaviour_Component& component);

    // Called by the UI system.
    void SetShown(bool shown);
    void BringToFront() { _root.SetAsLastSibling(); }

    virtual void ActivateContent() {}
    virtual void DeactivateContent() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    // Whether the device's back key may close the view while its state is on top.
    virtual bool ClosesOnBackKey() const { return true; }

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Transitions end by calling done; without a transition set they are instant.
    virtual void PlayShowTransition(std::function<void()> done);
    virtual void PlayHideTransition(std::function<void()> done);

private:
    Node& _root;
    TransitionBase* _transition = nullptr;
    std::vector<UIBehaviour_Component*> _components;
    bool _shown = false;
    bool _enabled = false;
    // Counts transitions, so the end of a hide overtaken by a new show does not hide the view again.
    unsigned _transitionCount = 0;
};

}  // namespace tenfold
