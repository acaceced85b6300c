#pragma once

#include "solver/SolverMove.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tenfold::solver {

// Lost is only claimed when every reachable position was seen; a search stopped by its budget knows nothing.
enum class SolverOutcome { Won, Lost, Unknown };

std::string_view OutcomeName(SolverOutcome outcome);

struct SolverResult {
    SolverOutcome outcome = SolverOutcome::Unknown;
    std::vector<SolverMove> solution;
    std::uint64_t nodes = 0;      // positions expanded, all attempts together
    std::size_t peakBytes = 0;    // memory of the largest attempt
    // The largest attempt that spent its whole budget, whose memory was made for as many positions as it expanded.
    std::size_t fullAttemptBytes = 0;
    std::uint64_t fullAttemptNodes = 0;
};

}  // namespace tenfold::solver
