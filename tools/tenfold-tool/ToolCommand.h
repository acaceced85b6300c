#pragma once

#include <span>
#include <string>

namespace tenfold {

// One subcommand of tenfold-tool: given the arguments after its name, prints its output and returns the exit code
// (2 for bad arguments, after a usage line on stderr).
using ToolCommand = int (*)(std::span<const std::string> arguments);

int RunDailyCommand(std::span<const std::string> arguments);
int RunDealCommand(std::span<const std::string> arguments);
int RunPlayCommand(std::span<const std::string> arguments);
int RunSolveCommand(std::span<const std::string> arguments);
int RunReplayCommand(std::span<const std::string> arguments);
int RunSeedsCommand(std::span<const std::string> arguments);

}  // namespace tenfold
