/*
 * Names a search outcome in lower case, with "unknown" also covering a value outside the enum.
 */
#include "solver/SolverResult.h"

namespace tenfold::solver {

std::string_view OutcomeName(SolverOutcome outcome) {
    switch (outcome) {
        case SolverOutcome::Won:
            return "won";
        case SolverOutcome::Lost:
            return "lost";
        case SolverOutcome::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace tenfold::solver
