#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tenfold {

// What the game's command line asks for. Testers point the game at a folder of their own with --data-dir.
struct GameArguments {
    bool help = false;
    bool version = false;
    // A tester's run: the version label in the menu leads to the debug popup.
    bool qaDevice = false;
    std::optional<std::filesystem::path> dataDir;
    // Set when an argument is rejected: names the argument and why.
    std::string error;

    static GameArguments Parse(int argc, const char* const* argv);
    static const char* Usage();
};

}  // namespace tenfold
