#pragma once

#include <vector>

#include "engine/Text.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"
#include "services/ads/NoAdsTimer.h"

namespace tenfold {

// What is left of the ad-free period, in two units ("2d 5h"), while it runs; invisible once it is over. Follows
// the timer while its screen shows.
class UIView_NoAdsTimer : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        // Its group's opacity shows or hides the whole view.
        UINode& canvasGroup;
        Text& timerView;
        NoAdsTimer& noAdsTimer;
        const LocalizationSystem& localizationSystem;
    };

    explicit UIView_NoAdsTimer(const Refs& refs);

    void Activated() override;
    void Deactivated() override;
    void Refresh();

private:
    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
