#pragma once

#include "services/UIBehaviour.h"

namespace tenfold {

// A part of a screen or popup (a counter, a list) that follows its owning view being shown and hidden.
class UIBehaviour_Component {
public:
    explicit UIBehaviour_Component(UIBehaviour& owner) : _owner(owner) { _owner.AddComponent(*this); }
    UIBehaviour_Component(const UIBehaviour_Component&) = delete;
    UIBehaviour_Component& operator=(const UIBehaviour_Component&) = delete;
    virtual ~UIBehaviour_Component() { _owner.RemoveComponent(*this); }

    UIBehaviour& _Behaviour() const { return _owner; }

    virtual void Activated() {}
    virtual void Deactivated() {}

private:
    UIBehaviour& _owner;
};

}  // namespace tenfold
