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

void UIBehaviour::SetShown(bool shown) {
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    const unsigned transition = ++_transition;
    const auto components = _components;
    if (shown) {
        _root.SetActive(true);
        ActivateContent();
        for (auto* component : components) {
            component->Activated();
        }
        PlayShowTransition([this, transition] {
            if (transition == _transition) {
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
        if (transition == _transition) {
            _root.SetActive(false);
            OnClosed();
        }
    });
}

}  // namespace tenfold
