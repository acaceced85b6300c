#include "solver/DealSolver.h"

#include "solver/DealLayout.h"
#include "solver/ThreadClock.h"
#include "tenfold-tool/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace tenfold::solver {

namespace {

// The first beam is narrow; each one after it twice as wide, as far as the budget goes, and the last as wide as what
// is left allows. A beam that wins keeps to a couple of hundred positions for each place of its width; one that
// wanders far beyond that seldom wins, so its share stops there.
constexpr std::uint32_t FirstBeamWidth = 100;
constexpr std::uint64_t BeamPositionsPerWidth = 250;

// The ways of judging that the beams take in turn: a beam led astray by one is often won by the next.
std::vector<EvaluatorWeights> BeamWeights() {
    const auto others = EvaluatorWeights::SuitsFirst();
    return {others[1], EvaluatorWeights{}, others[0], others[1]};
}

// Widening beams that share `budget` between them: a deal needs a wide beam only when the narrow ones failed, and
// the narrow ones cost little beside it.
std::vector<BeamSettings> WideningBeams(std::uint64_t budget) {
    const auto weights = BeamWeights();
    std::vector<BeamSettings> beams;
    std::uint64_t width = FirstBeamWidth;
    for (std::uint64_t left = budget; left >= FirstBeamWidth * BeamPositionsPerWidth; width *= 2) {
        const std::uint64_t fitting = std::min(width, left / BeamPositionsPerWidth);
        beams.push_back({.width = static_cast<std::uint32_t>(fitting),
                         .budget = fitting * BeamPositionsPerWidth,
                         .weights = weights[beams.size() % weights.size()]});
        left -= fitting * BeamPositionsPerWidth;
    }
    return beams;
}

}  // namespace

std::uint64_t DefaultBudget(GameModes mode) {
    switch (mode) {
        case GameModes::OneSuit:
            return 300'000;
        default:
            break;
    }
    return 800'000;
}

SolverSettings DefaultSettings(GameModes mode, const DealSolveOptions& options) {
    SolverSettings settings;
    const auto others = EvaluatorWeights::SuitsFirst();
    const std::size_t tried = mode == GameModes::OneSuit ? 1 : mode == GameModes::TwoSuits ? 3 : others.size();
    settings.attempts = {EvaluatorWeights{}};
    settings.attempts.insert(settings.attempts.end(), others.begin(), others.begin() + static_cast<long>(tried));
    const bool manySuits = mode == GameModes::ThreeSuits || mode == GameModes::FourSuits;
    // With more suits the suit sorters do better, so they go first.
    if (manySuits) {
        std::swap(settings.attempts[0], settings.attempts[1]);
    }
    settings.nodeBudget = options.budget > 0 ? options.budget : DefaultBudget(mode);
    if (options.singleSearch) {
        settings.attempts.resize(1);
        settings.firstAttempt = settings.nodeBudget;
        settings.secondsLimit = options.seconds;
        return settings;
    }
    // Beams that widen win most deals soonest: most die or win within a few thousand positions, and the wider
    // ones win many of the deals that lead the narrow ones astray. On the hardest deals of two suits or more they
    // take the whole budget; with one suit the best-first searches win the few deals the beams miss, so they keep
    // half of it.
    settings.beams = WideningBeams(mode == GameModes::OneSuit ? settings.nodeBudget / 2 : settings.nodeBudget);
    // What the beams leave goes to the best-first searches, each of the first round with at most an even share of
    // the whole budget: on the deals that need more than a short search, another way of judging wins more of them
    // than a longer search of the same way. Only a cap of time lets further rounds run.
    settings.firstAttempt = settings.nodeBudget / settings.attempts.size();
    if (options.seconds > 0 && options.budget == 0) {
        settings.nodeBudget = std::numeric_limits<std::uint64_t>::max();
    }
    settings.secondsLimit = options.seconds;
    return settings;
}

DealSolution SolveDeal(int seed, GameModes mode, int valuesPerSuit, const DealSolveOptions& options) {
    DealSolution deal;
    {
        HeadlessGame game;
        game.Deal(seed, mode, valuesPerSuit);
        game.cardsManager.ReloadAllColumns();
        deal.layout = DealLayout(game.cardsManager);
    }
    deal.layout.classic = options.classic;
    const SolverSettings settings = DefaultSettings(mode, options);
    const auto start = std::chrono::steady_clock::now();
    const auto cpuStart = ThreadClock::now();
    deal.result = Solver(settings).Solve(deal.layout);
    deal.cpuMilliseconds = std::chrono::duration<double, std::milli>(ThreadClock::now() - cpuStart).count();
    deal.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return deal;
}

}  // namespace tenfold::solver
