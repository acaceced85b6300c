/*
 * Connects the analytics events handler to the application's sink, the game flow's variables and
 * managers, and the events and variables the caller passes in. Nothing is reported from here; the
 * handler does its work between OnEnable and OnDisable.
 */
#include "app/AnalyticsComposition.h"

namespace tenfold {

// The object passes itself as the themes, which works because its ISelectedThemes base is complete
// before any member is built. The handler is declared last in the class, so the two stored day
// variables it is given already exist.
AnalyticsComposition::AnalyticsComposition(Refs refs)
    : _dispatcher(refs.app.MainThread()),
      _storage(refs.app.Storage()),
      _handler(AnalyticsEventsHandler::Refs{
          .sink = refs.app.Analytics(),
          .clock = refs.app.CalendarClock(),
          .routines = refs.app.Routines(),
          .onGameLoadedEvent = refs.flow.GameLoaded(),
          .onGameInitializedEvent = refs.onGameInitializedEvent,
          .onGameCompletedEvent = refs.onGameCompletedEvent,
          .onGameLostEvent = refs.flow.GameLost(),
          .onRewardedVideoWatchedEvent = refs.onRewardedVideoWatchedEvent,
          .onInterstitialWatchedEvent = refs.onInterstitialWatchedEvent,
          .lastPlayDayVariable = _lastPlayDayVariable,
          .totalDaysPlayedVariable = _totalDaysPlayedVariable,
          .gameModeVariable = refs.gameModeVariable,
          .scoreVariable = refs.flow.Score(),
          .movesVariable = refs.flow.Moves(),
          .timeVariable = refs.flow.Time(),
          .seedVariable = refs.seedVariable,
          .isGameReplayedVariable = refs.isGameReplayedVariable,
          .gameTypeVariable = refs.flow.GameType(),
          .previousGameTypeVariable = refs.flow.PreviousGameType(),
          .statisticsManager = refs.flow.Statistics(),
          .movesManager = refs.movesManager,
          .gameManager = refs.flow.Game(),
          .journeysGameplayLogic = refs.journeysGameplayLogic,
          .themes = *this,
          .inventory = refs.app.PlayerInventory(),
      }) {}

}  // namespace tenfold
