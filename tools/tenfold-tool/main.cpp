/*
 * Looks up the first argument in a table of subcommands and runs the match with the remaining
 * arguments. Its result becomes the exit code; an unknown or absent name gives 2, an escaped
 * standard exception 1.
 */
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tenfold-tool/ToolCommand.h"

// The developer's command line: one subcommand per file, declared in ToolCommand.h and listed here.
int main(int argc, char** argv) {
    const std::map<std::string, tenfold::ToolCommand> commands = {
        {"daily", tenfold::RunDailyCommand},
        {"deal", tenfold::RunDealCommand},
        {"play", tenfold::RunPlayCommand},
        {"solve", tenfold::RunSolveCommand},
        {"replay", tenfold::RunReplayCommand},
        {"seeds", tenfold::RunSeedsCommand},
    };
    // "tenfold-tool deal --seed 5" has argc 4 and passes on {"--seed", "5"}; without a subcommand
    // both ends of the range meet, giving an empty list.
    const std::vector<std::string> arguments(argv + (argc > 1 ? 2 : argc), argv + argc);
    auto command = argc > 1 ? commands.find(argv[1]) : commands.end();
    if (command == commands.end()) {
        std::cerr << "usage: tenfold-tool <command> [--option value ...]; commands:";
        // The map is sorted, so names print alphabetically, whatever their order above.
        for (const auto& [name, run] : commands) {
            std::cerr << " " << name;
        }
        std::cerr << "\n";
        return 2;
    }
    try {
        return command->second(arguments);
    } catch (const std::exception& failure) {
        std::cerr << "tenfold-tool " << argv[1] << ": " << failure.what() << "\n";
        return 1;
    }
}
