#pragma once

#include <functional>

#include "rules/Move.h"

namespace tenfold {

// The result simulator as the move manager sees it: whether a simulation is playing, the record of each move, and
// the developer's request to play the board out.
class IGameSimulation {
public:
    virtual ~IGameSimulation() = default;
    virtual bool SimulationInProgress() const = 0;
    virtual void ParseMove(const Move& move) = 0;
    virtual void SimulateGameResult(bool resetToInitialState, std::function<void()> onComplete) = 0;
};

}  // namespace tenfold
