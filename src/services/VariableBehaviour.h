#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "framework/Event.h"

namespace tenfold {

// A view driven by one variable: Behave runs when its node becomes active and whenever the variable changes while
// it is active.
template <class VariableType, class ValueType>
class VariableBehaviour {
public:
    VariableBehaviour(Node& node, VariableType& variable) : _variable(variable), _node(node) {
        _activeListener = _node.AddActiveListener([this](bool active) { SetListening(active); });
    }
    VariableBehaviour(const VariableBehaviour&) = delete;
    VariableBehaviour& operator=(const VariableBehaviour&) = delete;
    virtual ~VariableBehaviour() {
        _node.RemoveActiveListener(_activeListener);
        SetListening(false);
    }

    // For a view built while its node is already active; runs Behave once.
    void Start() {
        if (_node.ActiveInHierarchy()) {
            SetListening(true);
        }
    }

    virtual void Behave() = 0;

protected:
    const ValueType& Value() const { return _variable.Value(); }
    VariableType& _variable;

private:
    void SetListening(bool listening) {
        if (listening && !_subscription.IsSubscribed()) {
            _subscription = _variable.Subscribe([this] { Behave(); });
            Behave();
        } else if (!listening) {
            _subscription.Reset();
        }
    }

    Node& _node;
    std::uint64_t _activeListener = 0;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
