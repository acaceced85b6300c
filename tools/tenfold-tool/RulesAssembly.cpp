/*
 * Joins the rules' variables and managers into one object and gives it two ways to fill the board:
 * a seeded deal or a text layout. Both reset the moves manager, so no earlier history carries
 * over.
 */
#include "tenfold-tool/RulesAssembly.h"

#include "tenfold-tool/BoardText.h"

namespace tenfold {

// RulesVariables is the first base, so it is built before the managers that receive State().
RulesAssembly::RulesAssembly(Dispatcher& dispatcher, const RulesSurroundings& surroundings)
    : RulesVariables(dispatcher, surroundings.routines), RulesManagers(State(), surroundings) {
    movesManager.OnEnable();
}

RulesAssembly::~RulesAssembly() {
    // The destructor body runs before the bases go, so movesManager still exists here.
    movesManager.OnDisable();
}

void RulesAssembly::DealNewGame(GameModes mode) {
    gameModeVariable.SetValue(mode);
    cardsManager.Reset();
    movesManager.Reset();
    cardsManager.InitializeCards(true, false);
}

void RulesAssembly::Layout(const std::vector<std::string>& columns, const std::vector<std::string>& stock,
                           const std::vector<std::string>& foundations, bool reload) {
    cardsDataVariable.Edit() = ParseBoardText(columns, stock, foundations);
    movesManager.Reset();
    if (reload) {
        cardsManager.ReloadAllColumns();
    }
}

}  // namespace tenfold
