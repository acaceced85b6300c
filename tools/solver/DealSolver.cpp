#include "solver/DealSolver.h"

#include "solver/DealLayout.h"
#include "solver/ThreadClock.h"
#include "tenfold-tool/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace tenfold::solver {

namespace {

constexpr std::uint32_t DefaultBeamWidth = 100;
constexpr std::uint64_t DefaultBeamBudget = 60'000;

}  // namespace

std::uint64_t DefaultBudget(GameModes mode) {
    switch (mode) {
        case GameModes::OneSuit:
            return 300'000;
        default:
            break;
    }
    return 450'000;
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
    // A narrow beam wins many of the deals on which the best-first searches go astray, and soon: a little of the
    // budget ahead of them pays.
    const std::uint64_t beamBudget = std::min<std::uint64_t>(DefaultBeamBudget, settings.nodeBudget / 4);
    settings.beams = {{.width = DefaultBeamWidth, .budget = beamBudget, .weights = settings.attempts.front()}};
    // The first round shares the rest evenly: on the deals that need more than a short search, another way of
    // judging wins more of them than a longer search of the same way. Only a cap of time lets further rounds run.
    settings.firstAttempt = (settings.nodeBudget - beamBudget) / settings.attempts.size();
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
