#pragma once

#include <string>
#include <vector>

#include "engine/Dispatcher.h"
#include "rules/RulesManagers.h"
#include "rules/RulesVariables.h"

namespace tenfold {

// The rules managers, assembled as the game assembles them, on their own variables and channels and no board.
class RulesAssembly : public RulesVariables, public RulesManagers {
public:
    RulesAssembly(Dispatcher& dispatcher, const RulesSurroundings& surroundings);
    ~RulesAssembly();
    RulesAssembly(const RulesAssembly&) = delete;
    RulesAssembly& operator=(const RulesAssembly&) = delete;

    // Empties the board and the history and deals a new game of the given deck from the seed source.
    void DealNewGame(GameModes mode);
    // Lays out a board from text: one string per pile, cards deepest first, like "?Ks Qh 9d" ("?" = face down).
    // Ids follow the order of the text: board columns, then stock piles, then foundation piles. The history is
    // cleared, and every column reloaded unless `reload` is false.
    void Layout(const std::vector<std::string>& columns, const std::vector<std::string>& stock = {},
                const std::vector<std::string>& foundations = {}, bool reload = true);
};

}  // namespace tenfold
