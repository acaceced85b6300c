/*
 * Runs the solver on one deal and prints a single JSON object. Arguments pass through
 * ParseOrExplain and DealArguments::From, then the solver's limits are read. A bad argument
 * returns 2 before any solving.
 */
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "framework/JsonRecord.h"
#include "solver/DealSolver.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

namespace {

// A stock deal becomes the string "deal", any other move an array of from, index and to in that
// order. An empty solution gives an empty array.
Json SolutionJson(const std::vector<solver::SolverMove>& solution) {
    Json moves = Json::array();
    for (const solver::SolverMove move : solution) {
        if (move.IsDeal()) {
            moves.push_back("deal");
        } else {
            moves.push_back(Json::array({move.from, move.index, move.to}));
        }
    }
    return moves;
}

}  // namespace

// Deals the seed and asks the solver whether a player who sees every card can win it; prints the answer and the
// winning moves on one line. --classic holds the deal to the stricter rule that the stock needs every column filled.
int RunSolveCommand(std::span<const std::string> arguments) {
    constexpr const char* kUsage =
        "usage: tenfold-tool solve --seed S --suits M [--values V] [--budget N] [--seconds T] [--classic]";
    // ToolArguments::Parse reads strict name and value pairs, so the valueless --classic is taken
    // out first; left in, it would swallow the next argument as its value.
    std::vector<std::string> valued;
    bool classic = false;
    for (const std::string& argument : arguments) {
        if (argument == "--classic") {
            classic = true;
        } else {
            valued.push_back(argument);
        }
    }
    const auto options = ParseOrExplain("solve", kUsage, valued, {"seed", "suits", "values", "budget", "seconds"});
    if (!options) {
        return 2;
    }
    std::string error;
    const auto deal = DealArguments::From(*options, error);
    // Each limit is read only while no error is set, which keeps the first reason for Explain.
    const auto budget = deal && options->Has("budget") ? options->Integer("budget", 1, 1'000'000'000, error)
                                                       : std::optional<std::int64_t>{};
    const auto seconds = deal && error.empty() && options->Has("seconds")
                             ? options->Integer("seconds", 1, 86'400, error)
                             : std::optional<std::int64_t>{};
    // An absent option and a rejected one both leave nullopt; only Has tells them apart.
    if (!deal || (options->Has("budget") && !budget) || (options->Has("seconds") && !seconds)) {
        Explain("solve", kUsage, error);
        return 2;
    }
    solver::DealSolveOptions solve;
    // 0 stands for a limit not given; the user can't enter it, as both ranges start at 1.
    solve.budget = budget ? static_cast<std::uint64_t>(*budget) : 0;
    solve.seconds = seconds ? static_cast<double>(*seconds) : 0;
    solve.classic = classic;
    const auto solved = solver::SolveDeal(deal->seed, deal->mode, deal->valuesPerSuit, solve);
    const Json line{{"seed", deal->seed},
                    {"suits", static_cast<int>(deal->mode)},
                    {"classic", classic},
                    {"result", std::string(solver::OutcomeName(solved.result.outcome))},
                    {"moves", solved.result.solution.size()},
                    {"nodes", solved.result.nodes},
                    {"ms", std::llround(solved.milliseconds)},
                    {"solution", SolutionJson(solved.result.solution)}};
    std::cout << line.dump() << "\n";
    // The exit code is 0 whatever the outcome, so scripts must read "result".
    return 0;
}

}  // namespace tenfold
