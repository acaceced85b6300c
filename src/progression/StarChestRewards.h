#pragma once

#include <string>
#include <vector>

#include "flow/ThemesCategories.h"
#include "framework/ConfigurableVariable.h"
#include "framework/RecordVariable.h"

namespace tenfold {

// What star chests hold, by star level, and the pool that tops a chest up to three rewards; remotely configured.
struct StarChestRewards {
    // A resource by its inventory id, or the next theme of the category the id names; its amount is drawn from min
    // to max, and its weight makes it likelier to be drawn.
    struct Reward {
        std::string id;
        int weight = 1;
        int min = 1;
        int max = 1;

        // The first category whose lower-case name contains the id (cardback: CardBack, back: Background); an id
        // that names none reads as Background, with a log line.
        ThemesCategories Category() const;
    };
    // A chest by star level: a decimal level, or "even" or "odd".
    struct Data {
        std::string id;
        std::vector<Reward> rewards;
    };

    std::vector<Reward> defaultRewards;
    std::vector<Data> data;
};

void to_json(Json& json, const StarChestRewards::Reward& reward);
void from_json(const Json& json, StarChestRewards::Reward& reward);
void to_json(Json& json, const StarChestRewards::Data& data);
void from_json(const Json& json, StarChestRewards::Data& data);
void to_json(Json& json, const StarChestRewards& rewards);
void from_json(const Json& json, StarChestRewards& rewards);

using StarChestRewardsVariable_Configurable = Configurable<RecordVariable<StarChestRewards>>;

}  // namespace tenfold
