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
            return 200'000;
        default:
            break;
    }
    return 400'000;
}

SolverSettings DefaultSettings(GameModes mode, std::uint64_t budget) {
    SolverSettings settings;
    settings.nodeBudget = budget;
    const bool manySuits = mode == GameModes::ThreeSuits || mode == GameModes::FourSuits;
    settings.attempts = {EvaluatorWeights{}, EvaluatorWeights::SuitsFirst()};
    if (manySuits) {
        std::swap(settings.attempts[0], settings.attempts[1]);
    }
    return settings;
}

DealSolution SolveDeal(int seed, GameModes mode, int valuesPerSuit, std::uint64_t budget) {
    DealSolution deal;
    {
        HeadlessGame game;
        game.Deal(seed, mode, valuesPerSuit);
        game.boardReloader.ReloadAllColumns();
        deal.layout = DealLayout(game.cardsManager);
    }
    const SolverSettings settings = DefaultSettings(mode, budget);
    const auto start = std::chrono::steady_clock::now();
    deal.result = Solver(settings).Solve(deal.layout);
    deal.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return deal;
}

}  // namespace tenfold::solver
