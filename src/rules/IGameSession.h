#pragma once

namespace tenfold {

// What the rules ask of the game in play: whether it is a journey level, and to stop its clock.
class IGameSession {
public:
    virtual ~IGameSession() = default;
    virtual bool IsJourneyGame() const = 0;
    virtual void StopTimer() = 0;
};

}  // namespace tenfold
