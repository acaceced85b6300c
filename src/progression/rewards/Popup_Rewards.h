#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/FontLibrary.h"
#include "flow/GameManager.h"
#include "progression/RewardEvents.h"
#include "progression/StarsManager.h"
#include "progression/rewards/UIButton_CollectMultipliedReward.h"
#include "progression/rewards/UIButton_CollectRewardResources.h"
#include "progression/rewards/UI_RewardsAnimation.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"
#include "services/UIStatePassivePopup.h"

namespace tenfold {

// The rewards popup that the lucky spin, the daily bonus and the jigsaw event share: their rewards in its slots, a
// claim and, when a rewarded advert is ready, a claim of twice as much. It opens on either of its channels, as a
// popup or beside the screen. Once everything is collected it closes: during a game back to the board, otherwise
// back past itself, what opened over it and what gave the rewards.
class Popup_Rewards : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        UINode& layer;
        FontLibrary& fonts;
        const PopupFrameArt& frameArt;
        Sprite claimSprite;
        Sprite claimDoubleSprite;
        const RewardIcons& icons;
        LocalizationSystem& localization;
        RoutineRunner& routines;
        IRewardedAds& ads;
        std::function<bool()> isRewardedAdReady;
        StarsManager& starsManager;
        const GameManager& gameManager;
        ResourceSourceReport reportSourceEvent;
        ResourceRewardArrayEvent& rewardPopupEvent;
        ResourceRewardArrayEvent& rewardPassivePopupEvent;
        AudioData* rewardAppearSFX = nullptr;
    };

    explicit Popup_Rewards(const Refs& refs);
    ~Popup_Rewards() override;

    // Fills the slots (slot i gets reward i, or nothing) and comes to the front as a popup or beside the screen.
    void Show(const ResourceRewards& rewards, bool passive);
    void ActivateContent() override;
    bool ClosesOnBackKey() const override { return false; }

    UIStatePassivePopup& PassiveState() { return _passiveState; }
    const std::vector<std::unique_ptr<UI_ResourceReward>>& Slots() const { return _slots; }
    UIButton_CollectRewardResources& ClaimButton() const { return *_claim; }
    UIButton_CollectMultipliedReward& ClaimDoubleButton() const { return *_claimDouble; }

    static constexpr std::size_t kSlots = 3;
    static constexpr Vector2 kPanelSize{960, 900};

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Button& AddButton(UINode& panel, FontLibrary& fonts, const std::string& name, const Sprite& sprite, Color color,
                      const std::string& key, float x);
    RewardSlots SlotsToServe() const;
    void OnAllCollected();

    UISystem& _uiSystem;
    const GameManager& _gameManager;
    std::function<bool()> _isRewardedAdReady;
    ResourceRewardArrayEvent& _rewardPopupEvent;
    ResourceRewardArrayEvent& _rewardPassivePopupEvent;
    UIStatePassivePopup _passiveState;
    LocalizedTexts _texts;
    std::vector<std::unique_ptr<UI_ResourceReward>> _slots;
    std::unique_ptr<UIButton_CollectRewardResources> _claim;
    std::unique_ptr<UIButton_CollectMultipliedReward> _claimDouble;
    std::unique_ptr<UI_RewardsAnimation> _animation;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
