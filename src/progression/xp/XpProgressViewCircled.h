#pragma once

#include <memory>

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "framework/Events.h"
#include "progression/XpManager.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The level as a ring with "XP/target" inside. When a win fills the level, the ring runs full and reads the
// finished level's target over itself; otherwise it runs to the XP of the level in progress.
class XpProgressViewCircled : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        // A radially filled image.
        Image& fillView;
        Text& textView;
        const XpManager& xpManager;
        TweenManager& tweens;
        // The share of the ring an empty and a full level fill.
        float minFillValue = 0.0f;
        float maxFillValue = 1.0f;
    };

    static constexpr float FillDuration = 0.5f;

    explicit XpProgressViewCircled(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}
    ~XpProgressViewCircled() override { Deactivated(); }

    void Activated() override;
    void Deactivated() override;

private:
    float LevelFill() const;
    void ShowCount(int xp, int target);
    void OnNewLevelFlagChanged();
    void AnimateFill(float to);

    Refs _refs;
    std::shared_ptr<ValueTween<float>> _fillTween;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
