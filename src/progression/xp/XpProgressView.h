#pragma once

#include "engine/Image.h"
#include "framework/Events.h"
#include "progression/XpManager.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The level bar: how much of the level the XP fills. It never looks empty, and a level just filled shows full
// until the bar is shown again on the new level.
class XpProgressView : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        // A filled image; its fill amount is the bar.
        Image& fillView;
        const XpManager& xpManager;
    };

    static constexpr float DefaultMinFillValue = 0.12f;

    explicit XpProgressView(const Refs& refs, float minFillValue = DefaultMinFillValue)
        : UIBehaviour_Component(refs.owner), _refs(refs), _minFillValue(minFillValue) {}

    void Activated() override;
    void Deactivated() override { _subscription.Reset(); }

    float Fill() const { return _refs.fillView.FillAmount(); }

private:
    void OnXpChanged();

    Refs _refs;
    float _minFillValue;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
