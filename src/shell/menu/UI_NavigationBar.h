#pragma once

#include <vector>

#include "engine/UINode.h"
#include "framework/Events.h"
#include "framework/ObjectReference.h"
#include "services/UIBehaviour_Component.h"
#include "services/UISystem.h"

namespace tenfold {

// The menu's row of entries. While it is shown its themes button is the target a theme reward flies to; for that
// flight the bar is lifted over every layer (the popup that grants the reward included), and the next change of
// screen or popup puts it back.
class UI_NavigationBar : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        // The bar itself, the last child of its parent.
        UINode& canvas;
        UINode& themesButtonView;
        // Above every screen and popup.
        UINode& topLayer;
        SimpleEvent& onPlayThemeAnimationEvent;
        UISystem& uiSystem;
        ObjectReference<UINode>& themesButtonReference;
    };

    explicit UI_NavigationBar(const Refs& refs);
    ~UI_NavigationBar() override { ReturnToLayer(); }

    void Activated() override;
    void Deactivated() override;

    bool IsRaised() const { return _normalParent != nullptr; }

private:
    void RaiseAboveLayers();
    void ReturnToLayer();

    Refs _refs;
    Node* _normalParent = nullptr;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
