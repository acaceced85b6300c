/*
 * Moves one view between hidden and shown. Enabling registers it with the UI system, which calls
 * SetShown as states change; SetShown runs the content hook, the components and a transition, in
 * that order. The end of the transition reports the view opened or closed, unless a later change
 * has overtaken it.
 */
#include "services/UIBehaviour.h"

#include <algorithm>

#include "services/UIBehaviour_Component.h"
#include "services/UISystem.h"

namespace tenfold {

UIBehaviour::UIBehaviour(UISystem& system, Node& root, std::vector<UIStateBase*> states)
    : uiSystem(system), activeStates(std::move(states)), _root(root) {
    _root.SetActive(false);
}

UIBehaviour::~UIBehaviour() {
    if (_enabled) {
        uiSystem.UnregisterView(*this);
    }
}

void UIBehaviour::Enable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    OnEnabled();
    // Registering can show the view at once, so it comes after OnEnabled.
    uiSystem.RegisterView(*this);
}

void UIBehaviour::Disable() {
    if (!_enabled) {
        return;
    }
    uiSystem.UnregisterView(*this);
    _enabled = false;
    OnDisabled();
}

void UIBehaviour::AddComponent(UIBehaviour_Component& component) {
    _components.push_back(&component);
    if (_shown) {
        component.Activated();
    }
}

void UIBehaviour::RemoveComponent(UIBehaviour_Component& component) { std::erase(_components, &component); }

namespace {

// Without a running motion, done runs before this returns, so OnOpened or OnClosed can happen
// inside SetShown.
void WhenDone(const std::shared_ptr<Tween>& motion, std::function<void()> done) {
    if (motion && motion->IsActive()) {
        motion->OnComplete(std::move(done));
    } else {
        done();
    }
}

}  // namespace

void UIBehaviour::PlayShowTransition(std::function<void()> done) {
    WhenDone(_transition ? _transition->Activate(*this) : nullptr, std::move(done));
}

void UIBehaviour::PlayHideTransition(std::function<void()> done) {
    WhenDone(_transition ? _transition->Deactivate(*this) : nullptr, std::move(done));
}

void UIBehaviour::SetShown(bool shown) {
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    const unsigned transition = ++_transitionCount;
    // Copied before the hooks run: a component added by ActivateContent is activated by
    // AddComponent, as _shown is already set, and must not be activated again below.
    const auto components = _components;
    if (shown) {
        _root.SetActive(true);
        ActivateContent();
        for (auto* component : components) {
            component->Activated();
        }
        PlayShowTransition([this, transition] {
            if (transition == _transitionCount) {
                OnOpened();
            }
        });
        return;
    }
    DeactivateContent();
    for (auto* component : components) {
        component->Deactivated();
    }
    PlayHideTransition([this, transition] {
        // Show, hide, show gives counts 1, 2, 3: the hide ends holding 2, finds 3 and leaves the
        // nodes active.
        if (transition == _transitionCount) {
            _root.SetActive(false);
            OnClosed();
        }
    });
}

}  // namespace tenfold
