#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/RandomSource.h"
#include "progression/IThemeUnlocks.h"
#include "progression/RewardEvents.h"
#include "progression/StarChestRewards.h"
#include "progression/StarsManager.h"
#include "progression/UI_RewardCollectionBase.h"
#include "services/Resource.h"

namespace tenfold {

// Composes the star chest of the current star level from the configured table and announces it; the chest popup
// shows it and the collect buttons grant it.
class RewardsManager {
public:
    struct Refs {
        // The resources by reward id; any other id names a theme category.
        std::map<std::string, Resource*> resources;
        // What animates each resource's collection, by reward id; a resource without one is added at once.
        std::map<std::string, UI_RewardCollectionBase*> rewardCollectionEvents;
        const IThemeUnlocks& themesManager;
        const StarsManager& starsManager;
        StarChestRewardsVariable_Configurable& starChestRewards;
        StarChestRewardsEvent& starChestRewardsEvent;
        RandomSource& random;
    };

    explicit RewardsManager(Refs refs) : _refs(std::move(refs)) {}

    // What animates the collection of a resource, and of the themes; given once the reward views exist.
    void SetRewardCollection(const std::string& id, UI_RewardCollectionBase* collection) {
        _refs.rewardCollectionEvents[id] = collection;
    }
    void SetThemesCollection(UI_RewardThemesCollection* collection) { _themesCollectionEvent = collection; }

    // Up to three rewards: the level's own, a theme only while its category has one to unlock, topped up from the
    // pool and trimmed by weight. The configured list itself keeps the changes until the configuration is loaded
    // again, so a later chest of the same entry starts from it.
    void GiveStarChestReward();

    static constexpr std::size_t ChestSize = 3;

private:
    std::vector<StarChestRewards::Reward>& ChooseChest(int level, std::vector<StarChestRewards::Reward>& fallback);
    bool IsResource(const std::string& id) const { return _refs.resources.contains(id); }
    void DropThemesWithNothingToUnlock(std::vector<StarChestRewards::Reward>& rewards) const;
    void TopUp(std::vector<StarChestRewards::Reward>& rewards);
    void Trim(std::vector<StarChestRewards::Reward>& rewards);

    Refs _refs;
    UI_RewardThemesCollection* _themesCollectionEvent = nullptr;
};

}  // namespace tenfold
