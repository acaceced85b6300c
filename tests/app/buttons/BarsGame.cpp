/*
 * Stands up the rules managers over the services held by the first base, then deals a game from a
 * chosen seed and loads the columns with the result.
 */
#include "BarsGame.h"

namespace tenfold::test {

// BarsGameGround comes first among the bases, so its members are constructed before RulesAssembly
// is handed them.
BarsGame::BarsGame(Dispatcher& mainThread, RoutineRunner& runner, RandomSource& randomSource)
    : BarsGameGround{mainThread, runner, randomSource, {}, {}, {}, {}, {}, {}, {}, {}},
      RulesAssembly(dispatcher, RulesSurroundings{.routines = routines,
                                                  .random = random,
                                                  .seedSource = seedSource,
                                                  .dailyChallenge = dailyChallenge,
                                                  .session = session,
                                                  .input = input,
                                                  .popups = popups,
                                                  .journey = journey,
                                                  .simulation = simulation,
                                                  .board = board}) {
    autoNoMovesPopupConfig.SetValue(true);
}

void BarsGame::Deal(int seed, GameModes mode) {
    // The seed goes in before the deal that draws on it.
    seedSource.seed = seed;
    DealNewGame(mode);
    cardsManager.ReloadAllColumns();
}

}  // namespace tenfold::test
