#pragma once

#include "solver/SolverGame.h"
#include "solver/SolverMove.h"
#include "solver/SolverState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold::solver {

// The compact text of a solution kept in the seed files. A deal is "d"; a board move is its source and destination
// column as two digits, which name the card too: on a card it is the one a value lower, into an empty column the
// whole movable run. Any other card index follows in parentheses: "37(12)".
class SolutionCode {
public:
    static std::string Encode(SolverState start, const std::vector<SolverMove>& moves, const SolverGame& game);
    // Nothing when the text is malformed or names a move the position does not allow.
    static std::optional<std::vector<SolverMove>> Decode(SolverState start, std::string_view code,
                                                         const SolverGame& game);
};

}  // namespace tenfold::solver
