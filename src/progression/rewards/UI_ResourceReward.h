#pragma once

#include <memory>
#include <string>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "progression/ResourceReward.h"
#include "progression/rewards/RewardIcons.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// One reward slot: the resource's icon, its amount ("x{0}" by default) and, when the slot has one, the resource's
// name; a cross is laid over it when the player gives the rewards up. A slot may be empty.
class UI_ResourceReward {
public:
    struct Refs {
        // The slot's node is made here; place it with `Root()`.
        UINode& parent;
        FontLibrary& fonts;
        const LocalizationSystem& localization;
        const RewardIcons& icons;
        TweenManager& tweens;
        bool hasTitle = false;
        std::string context = "x{0}";
        std::string name = "UI_ResourceReward";
    };

    explicit UI_ResourceReward(const Refs& refs);
    UI_ResourceReward(const UI_ResourceReward&) = delete;
    UI_ResourceReward& operator=(const UI_ResourceReward&) = delete;

    const std::shared_ptr<ResourceReward>& ResourceItem() const { return _reward; }
    // Shows the reward (or nothing) and takes the cross away.
    void SetResourceItem(std::shared_ptr<ResourceReward> reward);
    // After a change of the reward's multiplier.
    void UpdateView();
    // The cross fades in while it grows with an overshoot; only over a reward.
    void RunCrossOutAnimation();

    UINode& Root() const { return _root; }
    Image& Icon() const { return *_icon; }
    Text& AmountText() const { return *_amount; }
    Text* TitleText() const { return _title; }
    Image& Cross() const { return *_cross; }
    // Where collectables start from, in the canvas' space.
    Vector2 Position() const { return _icon->WorldPosition(); }

    static constexpr Vector2 kSize{260, 300};
    static constexpr float kCrossFadeDuration = 0.3f;
    static constexpr float kCrossScaleDuration = 0.5f;

private:
    UINode& _root;
    const LocalizationSystem& _localization;
    const RewardIcons& _icons;
    TweenManager& _tweens;
    std::string _context;
    std::shared_ptr<ResourceReward> _reward;
    Image* _icon = nullptr;
    Text* _amount = nullptr;
    Text* _title = nullptr;
    Image* _cross = nullptr;
};

}  // namespace tenfold
