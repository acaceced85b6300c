#pragma once

namespace tenfold {

// What the rules wait for on the board's animations. The board answers it; without a board nothing is ever in
// flight and a run reaches its foundation the moment it is lifted. Once a run it flew home has landed, the board
// raises the landed channel the move manager listens to.
class IBoardAnimations {
public:
    virtual ~IBoardAnimations() = default;
    // Cards dealt from the stock are still on their way to the columns.
    virtual bool IsDealInFlight() const = 0;
    // A lifted run (or the wand's run) is flown to its foundation, so the columns it left wait for its landing.
    virtual bool FliesRunsHome() const = 0;
};

}  // namespace tenfold
