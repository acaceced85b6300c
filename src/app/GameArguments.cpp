/*
 * Reads the command line into a GameArguments value, stopping at the first argument it rejects,
 * and keeps the usage text.
 */
#include "app/GameArguments.h"

namespace tenfold {

GameArguments GameArguments::Parse(int argc, const char* const* argv) {
    GameArguments arguments;
    // Index 0 is the program's own name. Once error is set the loop ends, so later arguments are
    // not read, while options accepted before it stay set.
    for (int index = 1; index < argc && arguments.error.empty(); ++index) {
        const std::string argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (argument == "--version") {
            arguments.version = true;
        } else if (argument == "--qa-device") {
            arguments.qaDevice = true;
        } else if (argument == "--data-dir") {
            if (index + 1 >= argc || std::string(argv[index + 1]).empty()) {
                arguments.error = "--data-dir needs a folder";
            } else {
                // The increment steps over the folder: for "--data-dir saves --version" the value
                // is "saves" and the next turn reads "--version".
                arguments.dataDir = argv[++index];
            }
        } else {
            arguments.error = "unknown option '" + argument + "'";
        }
    }
    return arguments;
}

const char* GameArguments::Usage() {
    return "usage: tenfold [--data-dir DIR] [--qa-device] [--version] [--help]\n"
           "  --data-dir DIR  keep the player's saved game, settings and statistics in DIR\n"
           "  --qa-device     a tester's run: five quick taps on the menu's version label open the debug popup\n"
           "  --version       print the game's version and exit\n"
           "  --help          print this help and exit\n";
}

}  // namespace tenfold
