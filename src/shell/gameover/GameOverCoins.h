#pragma once

#include <functional>
#include <string>

#include "engine/RoutineRunner.h"
#include "engine/Vector2.h"
#include "progression/ResourceReward.h"
#include "progression/UI_RewardCollectionBase.h"

namespace tenfold {

// The coins a game earns on the game-over screen, and their flight into the counter: while the coins fly the
// counter rises with them (halves to the even number), and once they are in the gain is reported, the second
// payment of a multiplied reward as such. What animates the flight is the reward's collection object; without one
// the coins are in at once.
class GameOverCoins {
public:
    struct Refs {
        Resource& coins;
        RoutineRunner& routines;
        std::function<void(const ResourceReward&)> sendResourceSourceEvent;
    };

    static constexpr const char* Source = "game_over";
    // After the coins are in, before the flight counts as over.
    static constexpr float SettleDelay = 0.5f;

    GameOverCoins(Refs refs, UI_RewardCollectionBase* collection)
        : _refs(std::move(refs)), _reward(_refs.coins, 0, Source, collection) {}

    ResourceReward& Reward() { return _reward; }
    // A new game's amount, unmultiplied.
    void Reset(int amount) {
        _reward.amount = amount;
        _reward.ResetMultiplier();
    }
    void Collect(Vector2 from, std::function<void()> done);

private:
    Refs _refs;
    ResourceReward _reward;
    UI_RewardCollectionBase _atOnce;
};

}  // namespace tenfold
