/*
 * Runs the replay command: it reads a solution from a JSON file, deals the seed in a HeadlessGame
 * and hands both to ReplaySolution, then prints the outcome and the number of moves. The arguments
 * and the whole file are checked before a game is built, so a malformed solution is refused up
 * front and never half played.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "framework/JsonRecord.h"
#include "solver/SolutionReplay.h"
#include "tenfold-tool/HeadlessGame.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

namespace {

// Accepts the string "deal" or an array of three integers in the order from column, index, to
// column. Other shapes give nullopt.
std::optional<solver::SolverMove> MoveFromJson(const Json& item) {
    if (item.is_string() && item.get<std::string>() == "deal") {
        return solver::SolverMove::StockDeal();
    }
    if (!item.is_array() || item.size() != 3) {
        return std::nullopt;
    }
    for (const Json& number : item) {
        // The range must be checked before the narrowing to one byte below: 300 would otherwise
        // wrap to 44 and name a different move.
        if (!number.is_number_integer() || number.get<int>() < 0 || number.get<int>() > 254) {
            return std::nullopt;
        }
    }
    return solver::SolverMove{item[0].get<std::uint8_t>(), item[1].get<std::uint8_t>(), item[2].get<std::uint8_t>()};
}

// The file holds the moves as solve prints them: the solve line itself, or only its solution array.
std::optional<std::vector<solver::SolverMove>> ReadSolution(const std::string& path) {
    // The error code keeps a failed lookup from throwing; a missing path or a directory ends up as
    // nullopt like other unreadable input.
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) {
        return std::nullopt;
    }
    std::ifstream file(path);
    // The false turns parse exceptions off. Malformed text gives a discarded value, which is
    // neither object nor array, so the is_array check below refuses it.
    const Json json = Json::parse(file, nullptr, false);
    // A pointer lets the bare array and the array inside a solve line share the loop below without
    // a copy.
    const Json* moves = &json;
    if (json.is_object() && json.contains("solution")) {
        moves = &json["solution"];
    }
    if (!moves->is_array()) {
        return std::nullopt;
    }
    std::vector<solver::SolverMove> solution;
    for (const Json& item : *moves) {
        const auto move = MoveFromJson(item);
        // One bad item rejects the whole solution, since skipping it would play the later moves
        // from the wrong position. An empty array is accepted and gives a solution of no moves.
        if (!move) {
            return std::nullopt;
        }
        solution.push_back(*move);
    }
    return solution;
}

}  // namespace

// Deals the seed and plays a solution through the game's own rules; prints whether it wins.
int RunReplayCommand(std::span<const std::string> arguments) {
    constexpr const char* kUsage = "usage: tenfold-tool replay --seed S --suits M [--values V] --solution FILE";
    const auto options = ParseOrExplain("replay", kUsage, arguments, {"seed", "suits", "values", "solution"});
    if (!options) {
        return 2;
    }
    std::string error;
    const auto deal = DealArguments::From(*options, error);
    const auto path = options->Text("solution");
    if (!deal || !path) {
        // The deal's error comes first: when both the deal and the path are missing, only the deal
        // is explained.
        Explain("replay", kUsage, deal ? "--solution is missing" : error);
        return 2;
    }
    const auto solution = ReadSolution(*path);
    if (!solution) {
        Explain("replay", kUsage,
                "--solution names no readable solution: '" + *path +
                    "' (a file with the solve line or its array of [fromColumn,index,toColumn] and \"deal\")");
        return 2;
    }
    HeadlessGame game;
    game.Deal(deal->seed, deal->mode, deal->valuesPerSuit);
    // Columns are reloaded before the first move, just as the play command does, so both start
    // from the same board.
    game.cardsManager.ReloadAllColumns();
    const solver::ReplayResult result = solver::ReplaySolution(game, *solution);
    const Json line{{"result", std::string(solver::ReplayOutcomeName(result.outcome))}, {"moves", result.moves}};
    std::cout << line.dump() << "\n";
    // Returns 0 whatever the outcome, so a solution that does not win shows only in the printed
    // "result".
    return 0;
}

}  // namespace tenfold
