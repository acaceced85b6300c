/*
 * Spends one budget of positions and one deadline on a chain of searches: the beams first, then
 * rounds of focused best-first attempts, and last a search with all moves when the focused ones
 * ran out. Each search's result is folded into a running total, whose node count tells what is
 * left for the next.
 */
#include "solver/Solver.h"

#include "solver/BeamSearch.h"
#include "solver/SearchAttempt.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tenfold::solver {

namespace {

// Far beyond any budget a search can spend, so that growing the share never overflows.
constexpr double MaxShare = 1e12;

// The newest attempt's outcome and solution replace the total's, while nodes add up and the peak
// is a maximum, since the attempts run one after another.
void AddAttempt(SolverResult& total, SolverResult attempt) {
    attempt.nodes += total.nodes;
    attempt.peakBytes = std::max(attempt.peakBytes, total.peakBytes);
    // Bytes and nodes are carried over as a pair because they describe the same attempt.
    if (attempt.fullAttemptBytes < total.fullAttemptBytes) {
        attempt.fullAttemptBytes = total.fullAttemptBytes;
        attempt.fullAttemptNodes = total.fullAttemptNodes;
    }
    total = std::move(attempt);
}

}  // namespace

Solver::Solver(SolverSettings settings) : _settings(std::move(settings)) {
    // Solve divides by the number of attempts and takes the first, so the list must not be empty.
    if (_settings.attempts.empty()) {
        _settings.attempts.emplace_back();
    }
    // A share of zero would stay zero however often growth multiplies it.
    _settings.firstAttempt = std::max<std::uint64_t>(_settings.firstAttempt, 1);
}

SolverResult Solver::Solve(const SolverLayout& layout) const {
    std::optional<SearchAttempt::Clock::time_point> deadline;
    if (_settings.secondsLimit > 0) {
        deadline = SearchAttempt::Clock::now() + std::chrono::duration_cast<SearchAttempt::Clock::duration>(
                                                     std::chrono::duration<double>(_settings.secondsLimit));
    }
    const auto timeLeft = [&] { return !deadline || SearchAttempt::Clock::now() < *deadline; };
    SolverResult result;
    for (const BeamSettings& beam : _settings.beams) {
        if (result.nodes >= _settings.nodeBudget || !timeLeft()) {
            break;
        }
        if (beam.budget == 0) {
            continue;
        }
        AddAttempt(result, BeamSearch(layout, beam.weights, beam.width,
                                      std::min(beam.budget, _settings.nodeBudget - result.nodes), deadline)
                               .Run());
        // Only a win ends the solve here; after any other outcome the next search goes on with the
        // budget left.
        if (result.outcome == SolverOutcome::Won) {
            return result;
        }
    }
    const std::size_t kinds = _settings.attempts.size();
    // With three ways of judging, i = 7 is round 2 and way 1. With one way and the default
    // settings the rounds get 100,000, 200,000 and 400,000 positions, and the fourth's 800,000 is
    // cut to the 300,000 left.
    for (std::size_t i = 0; result.nodes < _settings.nodeBudget && timeLeft(); ++i) {
        const int round = static_cast<int>(i / kinds);
        const double share = static_cast<double>(_settings.firstAttempt) * std::pow(_settings.growth, round);
        // The cap comes before the cast, since a double too large for the integer has no defined
        // conversion. The loop's condition keeps the subtraction above zero.
        const std::uint64_t budget =
            std::min({static_cast<std::uint64_t>(std::min(share, MaxShare)), _settings.nodeBudget - result.nodes});
        AddAttempt(result, SearchAttempt(layout, _settings.attempts[i % kinds], MoveGenerator::Scope::Focused, budget,
                                         deadline, round)
                               .Run());
        if (result.outcome != SolverOutcome::Unknown) {
            break;
        }
    }
    if (result.outcome != SolverOutcome::Lost) {
        return result;
    }
    // The focused moves ran out, for every way of judging alike; only the whole set of moves can tell a lost deal.
    if (result.nodes >= _settings.nodeBudget || !timeLeft()) {
        result.outcome = SolverOutcome::Unknown;
        return result;
    }
    // Takes all the budget left in a single attempt, whose outcome is final, Lost included.
    AddAttempt(result, SearchAttempt(layout, _settings.attempts.front(), MoveGenerator::Scope::All,
                                     _settings.nodeBudget - result.nodes, deadline)
                           .Run());
    return result;
}

}  // namespace tenfold::solver
