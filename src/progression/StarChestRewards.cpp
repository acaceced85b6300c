/*
 * Turns a reward id into a theme category and converts the chest table to and from JSON. The
 * conversions nest: the table's lists go through the overloads for a chest, whose rewards go
 * through those for a single reward.
 */
#include "progression/StarChestRewards.h"

#include "engine/Log.h"

namespace tenfold {

ThemesCategories StarChestRewards::Reward::Category() const {
    for (ThemesCategories category : AllThemesCategories) {
        // The id is searched for inside the category name, not the other way round, so a fragment
        // is enough and the order of the categories settles which match wins.
        if (ThemesCategoryName(category).find(id) != std::string_view::npos) {
            return category;
        }
    }
    Log::Warning("StarChestRewards", "the reward id '" + id + "' names no resource and no theme category; it gives a " +
                                         "background");
    return ThemesCategories::Background;
}

void to_json(Json& json, const StarChestRewards::Reward& reward) {
    // These keys must stay equal to those from_json reads.
    json = Json{{"id", reward.id}, {"weight", reward.weight}, {"min", reward.min}, {"max", reward.max}};
}

void from_json(const Json& json, StarChestRewards::Reward& reward) {
    ReadMember(json, "id", reward.id);
    ReadMember(json, "weight", reward.weight);
    ReadMember(json, "min", reward.min);
    ReadMember(json, "max", reward.max);
}

void to_json(Json& json, const StarChestRewards::Data& data) { json = Json{{"id", data.id}, {"rewards", data.rewards}}; }

void from_json(const Json& json, StarChestRewards::Data& data) {
    ReadMember(json, "id", data.id);
    ReadMember(json, "rewards", data.rewards);
}

void to_json(Json& json, const StarChestRewards& rewards) {
    json = Json{{"defaultRewards", rewards.defaultRewards}, {"data", rewards.data}};
}

void from_json(const Json& json, StarChestRewards& rewards) {
    ReadMember(json, "defaultRewards", rewards.defaultRewards);
    ReadMember(json, "data", rewards.data);
}

}  // namespace tenfold
