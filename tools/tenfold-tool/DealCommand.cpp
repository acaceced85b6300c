#include <iostream>

#include "tenfold-tool/DealLine.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

// Prints the cards of a deal in id order, as dealt and before the board turns up any card.
int RunDealCommand(std::span<const std::string> arguments) {
    constexpr const char* kUsage = "usage: tenfold-tool deal --seed S --suits M [--values V]";
    const auto options = ParseOrExplain("deal", kUsage, arguments, {"seed", "suits", "values"});
    std::string error;
    const auto deal = options ? DealArguments::From(*options, error) : std::nullopt;
    if (!deal) {
        if (options) {
            Explain("deal", kUsage, error);
        }
        return 2;
    }
    std::cout << DealLine(*deal).dump() << "\n";
    return 0;
}

}  // namespace tenfold
