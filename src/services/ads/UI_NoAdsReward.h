#pragma once

#include "engine/Text.h"
#include "services/ads/NoAdsHandler.h"

namespace tenfold {

// An ad-free period among the rewards on show: its length as "+1 week", "+3 days" or "forever".
class UI_NoAdsReward {
public:
    UI_NoAdsReward(Text& amountText, const NoAdsHandler& noAdsHandler)
        : _amountText(amountText), _noAdsHandler(noAdsHandler) {}

    void UpdateView() {
        _amountText.SetText(_noAdsHandler.GetNoAdsDurationText(NoAdsDuration, NoAdsDuration >= NoAdsHandler::ForeverDays));
    }

    // In days.
    int NoAdsDuration = 0;

private:
    Text& _amountText;
    const NoAdsHandler& _noAdsHandler;
};

}  // namespace tenfold
