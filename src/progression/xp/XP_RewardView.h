#pragma once

#include <memory>
#include <string>

#include "engine/Text.h"
#include "engine/UINode.h"
#include "engine/tween/TweenManager.h"
#include "progression/XpManager.h"
#include "progression/XpRewardType.h"
#include "services/AnimationController.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// One reward rule of a won game ("+50" for the first win of the day): shown only when the rule holds for the game,
// with the points it is priced at. Its icon is where the points start their flight to the level bar.
class XP_RewardView : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        // The whole line, shown or hidden with the rule.
        UINode& view;
        Text& rewardValueView;
        UINode& xpIconView;
        const XpManager& xpManager;
        TweenManager& tweens;
        XpRewardType xpRewardType;
        std::string contextString = "+{0}";
    };

    explicit XP_RewardView(const Refs& refs);

    void Activated() override;

    bool IsVisible() const { return _refs.xpManager.IsXpRewardValid(_refs.xpRewardType); }
    // The line's pop as it is counted.
    std::shared_ptr<Tween> Animate() { return _animationController.Play(); }
    UINode& XpIconView() const { return _refs.xpIconView; }
    XpRewardType RewardType() const { return _refs.xpRewardType; }

private:
    Refs _refs;
    AnimationController _animationController;
};

}  // namespace tenfold
