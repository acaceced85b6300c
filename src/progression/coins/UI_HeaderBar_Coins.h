#pragma once

#include <functional>
#include <memory>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "progression/RewardEvents.h"
#include "progression/coins/CoinsView.h"
#include "progression/rewards/RewardIcons.h"
#include "progression/rewards/UI_CollectableTargetPoint.h"
#include "services/Resource.h"
#include "services/UIBehaviour.h"
#include "services/UIStatePassivePopup.h"

namespace tenfold {

// The coins counter at the top of the screen, where flying coins land: it shows with the screens given to it (the
// menu's header) and, whenever coins set off, on its own passive header-bar state over whatever is in front, so the
// counter is in sight while they fly. Its plus opens the free-coins offer.
class UI_HeaderBar_Coins : public UIBehaviour {
public:
    struct Refs {
        UISystem& uiSystem;
        FontLibrary& fonts;
        const RewardIcons& icons;
        RoutineRunner& routines;
        // The bar's root is made here.
        UINode& layer;
        Resource& coins;
        Vector3ActionActionFloatEvent& onPlayCoinsAnimation;
        CollectableField& coinsField;
        // Besides its own state, the states it shows with.
        std::vector<UIStateBase*> shownWith;
        std::function<void()> openFreeCoins;
        // How long the screens it shows on take to move into place.
        float transitionTime = 0.3f;
    };

    explicit UI_HeaderBar_Coins(const Refs& refs);
    ~UI_HeaderBar_Coins() override;

    UIStatePassivePopup& State() { return _state; }
    UINode& Chip() const { return *_chip; }
    Text& CoinsText() const { return *_coinsText; }
    Button& PlusButton() const { return *_plus; }
    Image& CoinIcon() const { return *_icon; }

    // Where the chip lies below the top-right corner of the safe area. With the menu on screen it sits in the
    // menu header's top row, left of its close cross (124 wide, 100 in from the edge) with a gap between them.
    static constexpr Vector2 kChipPosition{-318, -100};
    // Over any other screen there is no cross, and the corner keeps it clear of what such a screen has in its top
    // middle (the game-over crown).
    static constexpr Vector2 kCornerChipPosition{-178, -100};
    // Wide enough for five digits at full size.
    static constexpr Vector2 kChipSize{280, 84};

    void ActivateContent() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static UINode& MakeRoot(UINode& layer);
    void Build(const Refs& refs);

    UIStatePassivePopup _state;
    UINode* _chip = nullptr;
    Image* _icon = nullptr;
    Text* _coinsText = nullptr;
    Button* _plus = nullptr;
    std::unique_ptr<CoinsView> _coinsView;
    std::unique_ptr<UI_CollectableTargetPoint> _targetPoint;
    Vector3ActionActionFloatEvent& _onPlayCoinsAnimation;
    ScopedSubscription _animationSubscription;
};

}  // namespace tenfold
