#pragma once

#include <functional>
#include <string>

namespace tenfold {

// Interstitial adverts at the game's natural breaks, asked for by placement ("new_game_clicked",
// "end_game_clicked", ...). onClose runs when the attempt ends, also when no advert is shown.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;
    virtual void ShowInterstitialIfPossible(const std::string& placement, std::function<void()> onClose) = 0;
};

}  // namespace tenfold
