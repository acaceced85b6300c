#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/RoutineRunner.h"
#include "framework/Variables.h"
#include "progression/RewardEvents.h"
#include "progression/rewards/RewardSlots.h"
#include "services/IRewardedAds.h"
#include "services/Resource_HardCurrency.h"
#include "services/UISystem.h"

namespace tenfold {

// The free-coins offer's button: after a rewarded advert watched to its end, the coins fly from the offer's coin
// to the counter, counting up as they arrive, and the offer closes itself and what the flight opened.
class UIButton_FreeCoins {
public:
    struct Refs {
        Button& button;
        IRewardedAds& ads;
        RoutineRunner& routines;
        UISystem& uiSystem;
        Resource_HardCurrency& coins;
        Vector3ActionActionFloatEvent& onPlayCoinsAnimation;
        // Where the coins fly from.
        UINode& coinsPosition;
        const IntVariable& coinsRewardAmount;
        // Where the offer was opened from, for analytics.
        const StringVariable& freeCoinsSourceVariable;
        ResourceSourceReport reportSourceEvent;
        std::string placement = "free_coins";
    };

    explicit UIButton_FreeCoins(Refs refs);
    UIButton_FreeCoins(const UIButton_FreeCoins&) = delete;
    UIButton_FreeCoins& operator=(const UIButton_FreeCoins&) = delete;
    ~UIButton_FreeCoins();

    void OnClick();
    Button& ThisButton() const { return _refs.button; }

    static constexpr float kCloseDelay = 0.25f;
    static constexpr float kShowAgainDelay = 0.5f;

private:
    void OnRewarded();
    void OnArrived(int start, float progress);
    void OnFlightOver(int start);

    Refs _refs;
    std::uint64_t _clickListener = 0;
    bool _waiting = false;
    RoutineHandle _close;
    RoutineHandle _showAgain;
};

}  // namespace tenfold
