/*
 * Builds and owns the parts that run a game from the loading screen to its end, together with the
 * variables and events that connect them. Other code reaches a part or value through a getter that
 * returns a reference, so callers work on the same objects as the parts in here. What comes from
 * outside arrives as references in Refs; the dispatcher, remote configuration and storage are kept
 * beside them because the variables below are built from them. The order of the private members is
 * therefore also the order of construction, and moving one can break another.
 */
#pragma once

#include <array>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "app/SeedListsAhead.h"
#include "engine/AudioData.h"
#include "engine/Button.h"
#include "flow/CardFacesPaddings.h"
#include "flow/DefaultThemeLoader.h"
#include "flow/FlowInterfaces.h"
#include "flow/GameManager.h"
#include "flow/GameStartup.h"
#include "flow/Popup_Loading.h"
#include "flow/ScoringHandler.h"
#include "flow/StatisticsManager.h"
#include "framework/Stored.h"
#include "rules/DifficultyManager.h"
#include "rules/MovesData.h"
#include "services/IInterstitialAds.h"
#include "services/UIStatePopup.h"
#include "shell/AudioManager.h"

namespace tenfold {

// The game flow on top of the rules: the game manager with its clock and bookkeeping, the score, the statistics,
// the choice of seeds, the sounds, the start-up from the loading screen to the first board, with every value they
// keep; the states a finished game passes through on its way to the game-over screen.
class GameFlowComposition : private IJourneyGameFlow {
public:
    // References to objects owned elsewhere. They are kept for the whole life of the composition,
    // so whatever is passed here has to outlive it.
    struct Refs {
        Application& app;
        CardsManager& cardsManager;
        MovesManager& movesManager;
        IGameSimulation& gameResultSimulator;
        IJourneyGameplay& journeysGameplayLogic;
        IDailyChallengeState& dailyChallengesManager;
        IDailyChallengeActivation& dailyChallengeActivation;
        CardsDataVariable& cardsDataVariable;
        MovesDataVariable& movesDataVariable;
        BoardSettingsVariable& boardSettingsVariable;
        GameModeVariable& activeGameModeVariable;
        IntVariable& seedVariable;
        IntVariable& forceSeedVariable;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onDailyChallengeGameStartedEvent;
        SimpleEvent& onRetryGameEvent;
        SimpleEvent& onGameRestoredEvent;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onGameFinishedPerformanceEvent;
        MoveEvent& onMoveCompletedEvent;
        ScoreEvent& onScoreEvent;
        BoolEvent& onGameReadyToBeInitializedEvent;
        BoolEvent& onGameInitializedEvent;
        SimpleEvent& onCardsDealCompletedEvent;
        IInterstitialAds& interstitialAds;
    };

    // Refs is taken by value, but copying it copies only references, so the objects behind them
    // stay shared with the caller.
    GameFlowComposition(Refs refs, const SeedListsAhead& seedLists, const std::filesystem::path& assetsFolder);
    // Copying is off because other objects hold references to members of this one, as
    // GameOverComposition does with the statistics, the game manager and the two end-of-game
    // states. A copy would have its own variables that none of those holders watch.
    GameFlowComposition(const GameFlowComposition&) = delete;
    GameFlowComposition& operator=(const GameFlowComposition&) = delete;
    ~GameFlowComposition() override;

    void OnEnable();
    void OnDisable();
    // The loading screen, the default theme's art, then the stored game or a new deal on the board screen.
    void BeginStartup();

    // GameOverComposition starts the next regular game through this manager and keeps the
    // rewards-claimed mark in it, so replacing the manager while that composition lives would
    // leave it with a dead reference.
    GameManager& Game() { return _gameManager; }
    DifficultyManager& Difficulty() { return _difficultyManager; }
    ScoringHandler& Scoring() { return _scoringHandler; }
    StatisticsManager& Statistics() { return _statisticsManager; }
    IntVariable& Score() { return _scoreVariable; }
    IntVariable& Moves() { return _movesVariable; }
    IntVariable& Time() { return _timeVariable; }
    IntVariable& TotalGamesPlayed() { return _totalGamesPlayedVariable; }
    IntVariable& TotalWinsToday() { return _totalWinsTodayVariable; }
    IntVariable& BestScoreToday() { return _bestScoreTodayVariable; }
    // Reads INT_MAX until a win has been recorded, 2147483647 with a 32-bit int. Anything that
    // displays it has to treat that number as no result yet; the same goes for FastestWinToday.
    IntVariable& FewestMovesToday() { return _fewestMovesTodayVariable; }
    IntVariable& FastestWinToday() { return _fastestWinTodayVariable; }
    // A separate variable from the activeGameModeVariable in Refs. This one is stored under its
    // own key, while GameOverComposition reports the mode of a finished game from an active-mode
    // variable and not from here.
    GameModeVariable& SettingsGameMode() { return _settingsGameModeVariable; }
    GameModeVariable& StatsSuit() { return _statsSuitVariable; }
    SimpleEvent& StatsReset() { return _onStatsResetEvent; }
    // This state and GameOverSequenceState are handed to the game-over handler, along with the
    // state of the game-over popup and the event for the completed win animation. They live here,
    // so the handler must be gone before this composition is.
    UIState& WinAnimationState() { return _winAnimationState; }
    UIState& GameOverSequenceState() { return _gameOverSequenceState; }
    SimpleEvent& WinAnimationCompleted() { return _onWinAnimationCompletedEvent; }
    // Raised once, when the loading is over and the first game is chosen.
    SimpleEvent& GameLoaded() { return _onGameLoadedEvent; }
    SimpleEvent& BackgroundLoaded() { return _onBackgroundLoadedEvent; }
    GameTypeVariable& GameType() { return _gameTypeVariable; }
    GameTypeVariable& PreviousGameType() { return _previousGameTypeVariable; }
    // Raised when a new game replaces one not won, with whether any move was made in it.
    BoolEvent& GameLost() { return _onGameLostEvent; }
    DefaultThemeLoader& Themes() { return _themeLoader; }
    SimpleEvent& CardBackLoaded() { return _onCardBackLoadedEvent; }
    SimpleEvent& CardFaceLoaded() { return _onCardFaceLoadedEvent; }
    CardFacesPaddingsVariable_Configurable& CardFacesPaddings() { return _cardFacesPaddingsConfig; }
    IntVariable& CardRevealConfig() { return _cardRevealConfig; }
    IntVariable& CardCompleteConfig() { return _cardCompleteConfig; }
    IntVariable& TimeBonusConfig() { return _timeBonusConfig; }
    IntVariable& UndoConfig() { return _undoConfig; }
    // Dereferences the loading popup without a null check, as LoadingPopup does, so both may be
    // called only while _loadingPopup holds an object.
    UIStatePopup& LoadingState() { return _loadingPopup->State(); }
    const Popup_Loading& LoadingPopup() const { return *_loadingPopup; }
    AudioManager& Audio() { return _audioManager; }

private:
    // The four overrides below are fixed answers for a game flow without journeys: no event was
    // sent or saved, the goal limit counts as completed, and a reset has nothing to do. The base
    // is private, so only this class can pass itself on as an IJourneyGameFlow.
    bool LevelEndEventSent() const override { return false; }
    void ResetGoal() override {}
    bool IsJourneyGoalLimitCompleted(bool) const override { return true; }
    bool IsSavedJourneyEventAvailable() const override { return false; }

    void LoadSeedLists(const SeedListsAhead& seedLists);
    // Returns plain pointers that own nothing. They are good only as long as the variables they
    // point to exist.
    std::map<int, GameSeedsVariable*> QuickGameSeeds();

    // Has to stay ahead of the three references below it and of the variables further down,
    // because members are initialised in the order they are declared and the default initialisers
    // read _storage, _dispatcher and _remote.
    Refs _refs;
    Dispatcher& _dispatcher;
    IRemoteConfigSource& _remote;
    IStoredValueRegistry& _storage;

    // The string is the key the value is stored under and the last argument is the value to start
    // from when there is none. Changing a key would leave what a player has already saved behind
    // under the old name.
    Stored<IntVariable> _scoreVariable{_storage, _dispatcher, "score", 0};
    Stored<IntVariable> _movesVariable{_storage, _dispatcher, "moves", 0};
    Stored<IntVariable> _timeVariable{_storage, _dispatcher, "time", 0};
    Stored<DateTimeVariable> _latestWinDateVariable{_storage, _dispatcher, "latest_win_date"};
    Stored<IntVariable> _totalWinsTodayVariable{_storage, _dispatcher, "total_wins_today", 0};
    Stored<IntVariable> _bestScoreTodayVariable{_storage, _dispatcher, "best_score_today", 0};
    // Larger than any real result, so the first win of a day always sets them.
    Stored<IntVariable> _fewestMovesTodayVariable{_storage, _dispatcher, "fewest_moves_today", INT_MAX};
    Stored<IntVariable> _fastestWinTodayVariable{_storage, _dispatcher, "fastest_win_today", INT_MAX};
    Stored<GameTypeVariable> _gameTypeVariable{_storage, _dispatcher, "game_type", GameTypes::Regular};
    Stored<GameTypeVariable> _previousGameTypeVariable{_storage, _dispatcher, "previous_game_type", GameTypes::Regular};
    // Not wrapped in Stored, unlike its neighbours, so a pause does not carry over: a new run
    // starts unpaused.
    BoolVariable _gamePausedVariable{_dispatcher, "game_paused", false};
    Stored<GameModeVariable> _settingsGameModeVariable{_storage, _dispatcher, "settings_game_mode", GameModes::OneSuit};

    Stored<IntVariable> _winStreakVariable{_storage, _dispatcher, "win_streak", 0};
    Stored<IntVariable> _totalGamesPlayedVariable{_storage, _dispatcher, "total_games_played", 0};
    Stored<IntVariable> _totalGamesStartedVariable{_storage, _dispatcher, "total_games_started", 0};
    Stored<StatsVariable> _stats1{_storage, _dispatcher, "stats_1_suit"};
    Stored<StatsVariable> _stats2{_storage, _dispatcher, "stats_2_suits"};
    Stored<StatsVariable> _stats3{_storage, _dispatcher, "stats_3_suits"};
    Stored<StatsVariable> _stats4{_storage, _dispatcher, "stats_4_suits"};
    // Kept in memory only, so each run starts with the one-suit statistics chosen, whatever was
    // looked at before.
    GameModeVariable _statsSuitVariable{_dispatcher, "stats_suit", GameModes::OneSuit};

    // The number at the end is the built-in amount and the string names the remote setting that
    // can replace it. The undo amount is negative: added to a score of 100, -5 gives 95.
    IntVariable_Configurable _cardRevealConfig{_remote, _dispatcher, "card_reveal_score", 5};
    IntVariable_Configurable _cardCompleteConfig{_remote, _dispatcher, "card_complete_score", 10};
    IntVariable_Configurable _timeBonusConfig{_remote, _dispatcher, "time_bonus_score", 300000};
    IntVariable_Configurable _undoConfig{_remote, _dispatcher, "undo_score", -5};
    // Zero paddings and border: the built-in art carries its own margins.
    CardFacesPaddingsVariable_Configurable _cardFacesPaddingsConfig{_remote, _dispatcher, "card_faces_paddings"};

    GameSeedsVariable _randomSeedsVariable{_dispatcher, "random_seeds"};
    GameSeedsVariable _winnableSeeds1{_dispatcher, "winnable_seeds_1"};
    GameSeedsVariable _winnableSeeds2{_dispatcher, "winnable_seeds_2"};
    GameSeedsVariable _winnableSeeds3{_dispatcher, "winnable_seeds_3"};
    GameSeedsVariable _winnableSeeds4{_dispatcher, "winnable_seeds_4"};
    // Owns its variables, while the map from QuickGameSeeds carries only pointers. An entry must
    // not be erased while such a pointer is in use.
    std::map<int, std::unique_ptr<GameSeedsVariable>> _quickGameSeedsVariables;
    // The played seeds are stored while the seed lists above are not, so the record of what was
    // played outlives a restart and the lists have to be filled again in each run.
    Stored<IntArrayVariable> _playedSeedsVariable{_storage, _dispatcher, "played_seeds"};
    IntArrayVariable _forceFirstLevelConfig{_dispatcher, "first_level_seeds"};

    BoolEvent _onGameLostEvent;
    // Has no getter, so code outside can reach it only through a part that was given it.
    StringEvent _journeyGameLostEvent;
    SimpleEvent _onGameStartedPerformanceEvent;
    SimpleEvent _onStatsResetEvent;
    SimpleEvent _onWinAnimationCompletedEvent;
    SimpleEvent _onGameLoadedEvent;
    SimpleEvent _onThemesInitialized;
    SimpleEvent _onBackgroundLoadedEvent;
    SimpleEvent _onCardBackLoadedEvent;
    SimpleEvent _onCardFaceLoadedEvent;
    SimpleEvent _onMainScreenLoadedPerformanceEvent;

    // Declared ahead of the managers and the start-up. Members are destroyed in reverse order, so
    // the events and states are still there while the parts below are taken down.
    UIState _winAnimationState;
    UIState _gameOverSequenceState;

    GameManager _gameManager;
    ScoringHandler _scoringHandler;
    StatisticsManager _statisticsManager;
    DifficultyManager _difficultyManager;
    // The sounds come before the audio manager, so they exist when it is built and are still there
    // when it is destroyed.
    AudioData _music;
    AudioData _cardSound;
    AudioData _dealSound;
    AudioData _slideSound;
    AudioManager _audioManager;
    DefaultThemeLoader _themeLoader;
    std::unique_ptr<Popup_Loading> _loadingPopup;
    // Last on purpose of order: it is built when every other member exists and destroyed before
    // any of them, so it can refer to all of them for its whole life.
    GameStartup _startup;
};

}  // namespace tenfold
