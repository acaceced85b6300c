#include "solver/DealSolver.h"

#include "solver/DealLayout.h"
#include "tenfold-tool/HeadlessGame.h"

#include <chrono>

namespace tenfold::solver {

std::uint64_t DefaultBudget(GameModes mode) {
    switch (mode) {
        case GameModes::OneSuit:
            return 100'000;
        case GameModes::TwoSuits:
            return 300'000;
        case GameModes::ThreeSuits:
            return 500'000;
        default:
            break;
    }
    return 600'000;
}

SolverSettings DefaultSettings(GameModes mode, std::uint64_t budget) {
    SolverSettings settings;
    settings.nodeBudget = budget;
    const auto others = EvaluatorWeights::SuitsFirst();
    const std::size_t tried = mode == GameModes::OneSuit ? 1 : mode == GameModes::TwoSuits ? 3 : others.size();
    settings.attempts = {EvaluatorWeights{}};
    settings.attempts.insert(settings.attempts.end(), others.begin(), others.begin() + static_cast<long>(tried));
    // With more suits the suit sorters do better, so they go first.
    if (mode == GameModes::ThreeSuits || mode == GameModes::FourSuits) {
        std::swap(settings.attempts[0], settings.attempts[1]);
    }
    return settings;
}

DealSolution SolveDeal(int seed, GameModes mode, int valuesPerSuit, std::uint64_t budget) {
    DealSolution deal;
    {
        HeadlessGame game;
        game.Deal(seed, mode, valuesPerSuit);
        game.cardsManager.ReloadAllColumns();
        deal.layout = DealLayout(game.cardsManager);
    }
    const SolverSettings settings = DefaultSettings(mode, budget);
    const auto start = std::chrono::steady_clock::now();
    deal.result = Solver(settings).Solve(deal.layout);
    deal.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return deal;
}

}  // namespace tenfold::solver
