/*
 * Keeps one content node's active state equal to a boolean variable. Activation sets it once and
 * then subscribes, so later changes are followed until deactivation drops the subscription.
 */
#pragma once

#include "engine/UINode.h"
#include "framework/Variables.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The debug popup's buttons, shown only while their switch ("show debug buttons") is on.
class UI_DebugButtonsView : public UIBehaviour_Component {
public:
    UI_DebugButtonsView(UIBehaviour& owner, UINode& content, BoolVariable& showDebugButtonsVariable)
        : UIBehaviour_Component(owner), _content(content), _showDebugButtonsVariable(showDebugButtonsVariable) {}

    void Activated() override {
        // The variable may have changed while nothing was subscribed, so the node is put right
        // before waiting for notices.
        Refresh();
        _subscription = _showDebugButtonsVariable.Subscribe([this] { Refresh(); });
    }
    void Deactivated() override { _subscription.Reset(); }

private:
    void Refresh() { _content.SetActive(_showDebugButtonsVariable.Value()); }

    UINode& _content;
    BoolVariable& _showDebugButtonsVariable;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
