#pragma once

#include <functional>
#include <string>

namespace tenfold {

// What a rewarded advert reports; exactly one of the three is called, on the main thread.
struct RewardedAdCallbacks {
    std::function<void()> onRewarded;
    std::function<void()> onNotRewarded;
    std::function<void()> onNotLoaded;
};

// Rewarded adverts, asked for by placement ("hint_clicked", "magic_wand", "wild_card", ...). Whatever happens, one
// of the callbacks answers the request.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    virtual void ShowRewarded(const std::string& placement, RewardedAdCallbacks callbacks) = 0;
};

}  // namespace tenfold
