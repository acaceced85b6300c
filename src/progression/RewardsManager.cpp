/*
 * Builds a star chest in stages: a reward list is chosen for the star level, themes with nothing
 * left to unlock are dropped, and the list is brought to the chest's size and turned into reward
 * objects that one event sends out. The stages work on the chosen list by reference, so they edit
 * the configuration entry rather than a copy. Dropping comes before topping up so that the freed
 * places can be filled from the pool.
 */
#include "progression/RewardsManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/Log.h"
#include "progression/WeightedRewardDraw.h"

namespace tenfold {

namespace {

// The whole id has to be a number that fits an int: "12" gives 12, while "12a", "even" and an
// empty id give nothing, which sends the caller on to the parity check.
std::optional<int> DecimalLevel(const std::string& id) {
    int level = 0;
    const char* end = id.data() + id.size();
    const auto [next, error] = std::from_chars(id.data(), end, level);
    if (id.empty() || error != std::errc{} || next != end) {
        return std::nullopt;
    }
    return level;
}

void WarnOfWeightless(const std::vector<StarChestRewards::Reward>& rewards) {
    for (const auto& reward : rewards) {
        if (reward.weight < 1) {
            Log::Warning("RewardsManager", "the star chest reward '" + reward.id + "' weighs " +
                                               std::to_string(reward.weight) + ", below 1; it is never drawn");
        }
    }
}

}  // namespace

std::vector<StarChestRewards::Reward>& RewardsManager::ChooseChest(int level,
                                                                   std::vector<StarChestRewards::Reward>& fallback) {
    std::vector<StarChestRewards::Reward>* chosen = &fallback;
    int chosenLevel = 0;
    // The first exact level, "even" or "odd" that matches wins; below them the largest level under this one.
    for (auto& entry : _refs.starChestRewards.Edit().data) {
        // With entries 2, 5 and odd, level 7 notes 2, then 5, and returns odd on reaching it;
        // level 8 ends with 5.
        if (const auto number = DecimalLevel(entry.id)) {
            if (*number == level) {
                return entry.rewards;
            }
            if (*number < level && *number > chosenLevel) {
                chosen = &entry.rewards;
                chosenLevel = *number;
            }
        } else if ((entry.id == "even" && level % 2 == 0) || (entry.id == "odd" && level % 2 != 0)) {
            return entry.rewards;
        }
    }
    return *chosen;
}

void RewardsManager::DropThemesWithNothingToUnlock(std::vector<StarChestRewards::Reward>& rewards) const {
    std::erase_if(rewards, [this](const StarChestRewards::Reward& reward) {
        return !IsResource(reward.id) && !_refs.themesManager.HasThemesToBeUnlocked(reward.Category(), 1);
    });
}

void RewardsManager::TopUp(std::vector<StarChestRewards::Reward>& rewards) {
    // Working on a copy lets a drawn entry be erased, so it can't be drawn twice for one chest,
    // while the configured pool stays whole. The chest stays short when the pool runs out.
    std::vector<StarChestRewards::Reward> pool = _refs.starChestRewards.Value().defaultRewards;
    WarnOfWeightless(pool);
    while (rewards.size() < ChestSize) {
        const int drawn = WeightedRewardDraw(pool, _refs.random);
        if (drawn < 0) {
            break;
        }
        rewards.push_back(pool[static_cast<std::size_t>(drawn)]);
        pool.erase(pool.begin() + drawn);
    }
}

void RewardsManager::Trim(std::vector<StarChestRewards::Reward>& rewards) {
    WarnOfWeightless(rewards);
    while (rewards.size() > ChestSize) {
        int drawn = WeightedRewardDraw(rewards, _refs.random);
        if (drawn < 0) {
            // Nothing here can be drawn: the surplus goes from the end, so the chest still holds three.
            drawn = static_cast<int>(rewards.size()) - 1;
        }
        rewards.erase(rewards.begin() + drawn);
    }
}

void RewardsManager::GiveStarChestReward() {
    // Used when no entry suits the level; being empty, it is filled from the pool alone.
    std::vector<StarChestRewards::Reward> fallback;
    std::vector<StarChestRewards::Reward>& rewards = ChooseChest(_refs.starsManager.Level(), fallback);
    DropThemesWithNothingToUnlock(rewards);
    TopUp(rewards);
    Trim(rewards);
    ResourceRewards resourceRewards;
    std::vector<ThemeReward> themeRewards;
    for (const auto& reward : rewards) {
        if (IsResource(reward.id)) {
            const auto collection = _refs.rewardCollectionEvents.find(reward.id);
            // The upper bound is exclusive, hence the + 1: min 2 and max 4 give 2, 3 or 4.
            resourceRewards.push_back(std::make_shared<ResourceReward>(
                *_refs.resources.at(reward.id), _refs.random.Range(reward.min, reward.max + 1), "star_chest",
                collection == _refs.rewardCollectionEvents.end() ? nullptr : collection->second));
        } else {
            themeRewards.push_back(
                ThemeReward{.themeCategory = reward.Category(), .rewardCollectionBase = _themesCollectionEvent});
        }
    }
    _refs.starChestRewardsEvent.Invoke(resourceRewards, themeRewards);
}

}  // namespace tenfold
