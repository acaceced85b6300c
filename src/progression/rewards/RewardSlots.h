#pragma once

#include <functional>
#include <vector>

#include "progression/ResourceReward.h"
#include "progression/rewards/UI_ResourceReward.h"
#include "progression/rewards/UI_ThemeReward.h"

namespace tenfold {

// The slots a collect button serves.
struct RewardSlots {
    std::vector<UI_ResourceReward*> resources;
    std::vector<UI_ThemeReward*> themes;
};

// Reports a collected reward to analytics as gained: its resource's balance, its total amount and its source.
using ResourceSourceReport = std::function<void(const ResourceReward&)>;

// What one click's collection shares with its routines and callbacks, so that it lives as long as the last of them.
struct RewardCollectionRun {
    std::vector<bool> collected;

    bool AllCollected() const { return AllCollectedBefore(collected.size()); }
    bool AllCollectedBefore(std::size_t index) const {
        for (std::size_t i = 0; i < index && i < collected.size(); ++i) {
            if (!collected[i]) {
                return false;
            }
        }
        return true;
    }
};

inline void InvokeAll(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

}  // namespace tenfold
