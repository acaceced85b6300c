#pragma once

#include <memory>
#include <vector>

#include "app/Application.h"
#include "engine/AudioData.h"
#include "flow/ScreenLock.h"
#include "flow/analytics/AnalyticsEventsHandler.h"
#include "framework/ConfigurableVariables.h"
#include "progression/RewardsManager.h"
#include "progression/coins/Popup_FreeCoins.h"
#include "progression/coins/UI_HeaderBar_Coins.h"
#include "progression/rewards/UI_CollectableAnimation.h"
#include "progression/rewards/Popup_Rewards.h"
#include "progression/rewards/UI_RewardCoinsCollection.h"
#include "services/ads/AdsDisplayHandler.h"
#include "shell/menu/Popup_Debug.h"

namespace tenfold {

// The coins as rewards reach them: the counter in the header where flying coins land, the flights themselves, the
// coins' collection object for every reward of coins, and the free-coins offer.
class RewardsComposition {
public:
    struct Refs {
        Application& app;
        RewardsManager& rewardsManager;
        StarsManager& starsManager;
        const GameManager& gameManager;
        AnalyticsEventsHandler& analytics;
        AdsDisplayHandler& ads;
        ScreenLock& screenLock;
        // The screens the coins counter shows with.
        std::vector<UIStateBase*> coinsShownWith;
    };

    explicit RewardsComposition(Refs refs);
    RewardsComposition(const RewardsComposition&) = delete;
    RewardsComposition& operator=(const RewardsComposition&) = delete;
    ~RewardsComposition();

    const RewardIcons& Icons() const { return _icons; }
    Vector3ActionActionFloatEvent& PlayCoinsAnimation() { return _onPlayCoinsAnimation; }
    UI_RewardCoinsCollection& CoinsCollection() { return _coinsCollection; }
    UI_CollectableAnimation& CoinsAnimation() { return *_coinsAnimation; }
    UI_HeaderBar_Coins& HeaderBarCoins() { return *_headerBarCoins; }
    Popup_FreeCoins& FreeCoins() { return *_freeCoins; }
    Popup_Rewards& Rewards() { return *_rewardsPopup; }
    // Where the lucky spin, the daily bonus and the jigsaw event show their rewards: as a popup, or beside the screen.
    ResourceRewardArrayEvent& RewardPopup() { return _rewardPopupEvent; }
    ResourceRewardArrayEvent& RewardPassivePopup() { return _rewardPassivePopupEvent; }
    // For testers: the rewards popup with a few coins, hints and a magic wand.
    void ShowSampleRewards();
    // For testers: a row of the debug popup for each counter, to set it by hand.
    static std::vector<Popup_Debug::Row> DebugRows(Application& app);
    // The analytics report of a collected reward, for every collect button.
    ResourceSourceReport ReportSourceEvent();
    // Above every screen and popup, where collectables fly.
    UINode& CollectablesLayer() { return _collectablesLayer; }

    // Particles a flight of coins throws.
    static constexpr int kCoinParticles = 40;

private:
    Refs _refs;
    RewardIcons _icons;
    UINode& _collectablesLayer;
    Vector3ActionActionFloatEvent _onPlayCoinsAnimation;
    CollectableField _coinsField;
    IntVariable _coinsAwardVariable;
    IntVariable_Configurable _freeCoinsAmountConfig;
    StringVariable _freeCoinsSourceVariable;
    AudioData _coinHitSound;
    UI_RewardCoinsCollection _coinsCollection{_onPlayCoinsAnimation};
    UI_CollectableAnimation* _coinsAnimation = nullptr;
    std::unique_ptr<UI_HeaderBar_Coins> _headerBarCoins;
    std::unique_ptr<Popup_FreeCoins> _freeCoins;
    ResourceRewardArrayEvent _rewardPopupEvent;
    ResourceRewardArrayEvent _rewardPassivePopupEvent;
    std::unique_ptr<Popup_Rewards> _rewardsPopup;
};

}  // namespace tenfold
