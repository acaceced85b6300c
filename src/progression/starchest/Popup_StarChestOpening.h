#pragma once

#include <memory>
#include <vector>

#include "engine/AudioData.h"
#include "flow/GameManager.h"
#include "progression/RewardEvents.h"
#include "progression/StarsManager.h"
#include "progression/rewards/UIButton_CollectRewardResources.h"
#include "progression/rewards/UIButton_GiveUpRewardResources.h"
#include "progression/rewards/UI_ResourceReward.h"
#include "progression/rewards/UI_ThemeReward.h"
#include "progression/starchest/StarChestArt.h"
#include "progression/starchest/UI_StarChestOpeningAnimation.h"
#include "services/IRewardedAds.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"

namespace tenfold {

// The star chest opening on its rewards. It opens by itself whenever a chest is given, shows up to three rewards,
// and once they are claimed (or given up) tells the stars and goes back to the game-over screen, or as far as no
// popup is left when the chest came from anywhere else.
class Popup_StarChestOpening : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
        const StarChestArt& art;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        const RewardIcons& icons;
        IThemeUnlocks& themesManager;
        IThemePreviews& previews;
        IntArrayVariable& newThemeCategoriesVariable;
        ThemeRewardAnimationEvent& onPlayThemesAnimation;
        IRewardedAds& ads;
        StarsManager& starsManager;
        ResourceSourceReport reportSourceEvent;
        const GameManager& gameManager;
        StarChestRewardsEvent& starChestRewardsEvent;
        SimpleEvent& onStarChestRewardsClaimedEvent;
        BoolVariable& adForRewardsActiveConfig;
        IntVariable& adForRewardsUnlockLevelConfig;
        IntVariable& currentLevel;
        AudioData& openChestSound;
    };

    explicit Popup_StarChestOpening(const Refs& refs);
    ~Popup_StarChestOpening() override;

    // The screen the chest goes back to once claimed; without one it goes back until no popup is left.
    void SetGameOverState(const UIStateBase* gameOverState) { _gameOverState = gameOverState; }
    void BackToGameOverState();

    void ActivateContent() override;

    const std::vector<std::unique_ptr<UI_ResourceReward>>& ResourceSlots() const { return _resourceSlots; }
    const std::vector<std::unique_ptr<UI_ThemeReward>>& ThemeSlots() const { return _themeSlots; }
    UIButton_CollectRewardResources& ClaimButton() const { return *_claim; }
    UIButton_CollectRewardResources& ClaimWithAdButton() const { return *_claimWithAd; }
    UIButton_GiveUpRewardResources& GiveUpButton() const { return *_giveUp; }
    UI_StarChestOpeningAnimation& Animation() const { return *_animation; }
    const Image& Fader() const { return *_fader; }

    static constexpr std::size_t kSlots = 3;
    static constexpr float kSlotSpacing = 290.0f;
    static constexpr Vector2 kPanelSize{1000, 1360};

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Build(const Refs& refs);
    Button& AddButton(UINode& panel, const char* name, Vector2 position, const Sprite& sprite, const Color& color,
                      const char* key, float leftInset = 0.0f);
    void OnChestRewards(const ResourceRewards& resources, const std::vector<ThemeReward>& themes);
    void Fill(const ResourceRewards& resources, const std::vector<ThemeReward>& themes);
    void LayOutSlots();
    void OnRewardsDealtWith();

    Refs _refs;
    LocalizedTexts _texts;
    const UIStateBase* _gameOverState = nullptr;
    bool _dealtWith = false;
    Image* _fader = nullptr;
    Image* _glow = nullptr;
    Image* _chestClosed = nullptr;
    Image* _chestOpen = nullptr;
    UINode* _rewards = nullptr;
    std::vector<std::unique_ptr<UI_ResourceReward>> _resourceSlots;
    std::vector<std::unique_ptr<UI_ThemeReward>> _themeSlots;
    std::unique_ptr<UIButton_CollectRewardResources> _claim;
    std::unique_ptr<UIButton_CollectRewardResources> _claimWithAd;
    std::unique_ptr<UIButton_GiveUpRewardResources> _giveUp;
    std::unique_ptr<UI_StarChestOpeningAnimation> _animation;
    ScopedSubscription _rewardsSubscription;
};

}  // namespace tenfold
