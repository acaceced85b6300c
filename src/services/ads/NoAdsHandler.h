#pragma once

#include <string>
#include <vector>

#include "framework/Events.h"
#include "framework/Variables.h"
#include "services/LocalizationSystem.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/NoAdsTimer.h"

namespace tenfold {

// The ad-free period a player earns as a reward, counted in days: awarded days start it or lengthen it, and the
// stored end keeps it running between runs.
class NoAdsHandler {
public:
    struct Refs {
        NoAdsTimer& noAdsTimer;
        AdsSystem& adsSystem;
        // An ad-free period has been active at least once; only ever becomes true.
        BoolVariable& hadNoAdsActive;
        IntEvent& onDaysWithNoAdsAwarded;
        SimpleEvent& onNoAdsStateChanged;
        const LocalizationSystem& localization;
    };

    explicit NoAdsHandler(const Refs& refs) : _refs(refs) {}
    NoAdsHandler(const NoAdsHandler&) = delete;
    NoAdsHandler& operator=(const NoAdsHandler&) = delete;
    ~NoAdsHandler() { OnDisable(); }

    void OnEnable();
    void OnDisable();

    // When the advert service has started: the stored period is found running or over.
    void Initialize();
    bool HasTemporarilyNoAdsActive() const { return !_refs.noAdsTimer.IsExpired(); }
    void AddDaysWithNoAds(int days);
    // "+1 week", "+3 days", "forever", ...
    std::string GetNoAdsDurationText(int days, bool noAds) const;

    void DebugAdd1Day() { AddDaysWithNoAds(1); }
    void DebugRemove1Day() { AddDaysWithNoAds(-1); }

    // From this many days on a reward is for ever.
    static constexpr int ForeverDays = 9999;

private:
    Refs _refs;
    bool _initialized = false;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
