#pragma once

#include "framework/Condition.h"
#include "services/ads/NoAdsHandler.h"

namespace tenfold {

// Holds while the player's ad-free period runs; the advert service's own show rules ask it.
class Condition_TemporarilyNoAdsActive : public Condition {
public:
    explicit Condition_TemporarilyNoAdsActive(const NoAdsHandler* noAdsHandler = nullptr)
        : _noAdsHandler(noAdsHandler) {}

    bool IsValid() const override { return _noAdsHandler && _noAdsHandler->HasTemporarilyNoAdsActive(); }

private:
    const NoAdsHandler* _noAdsHandler;
};

}  // namespace tenfold
