#pragma once

#include <string>

#include "services/Resource.h"

namespace tenfold {

class UI_RewardCollectionBase;

// An amount of one resource to grant, with the analytics source it comes from and what animates its collection
// (without one it is added at once). Rewards are shared: the same one may be shown again later, so whoever shows it
// resets the multiplier first.
class ResourceReward {
public:
    ResourceReward(Resource& resourceItem, int amount, std::string source,
                   UI_RewardCollectionBase* rewardCollectionBase = nullptr)
        : resourceItem(&resourceItem),
          amount(amount),
          source(std::move(source)),
          rewardCollectionBase(rewardCollectionBase) {}

    int TotalAmount() const { return amount * _multiplier; }
    const std::string& Currency() const { return resourceItem->LocalizationKey(); }
    int Multiplier() const { return _multiplier; }
    void ResetMultiplier() { _multiplier = 1; }
    void ApplyMultiplier(int multiplier) { _multiplier = multiplier; }

    Resource* resourceItem;
    int amount;
    std::string source;
    UI_RewardCollectionBase* rewardCollectionBase;

private:
    int _multiplier = 1;
};

}  // namespace tenfold
