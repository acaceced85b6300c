#pragma once

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/RoutineRunner.h"
#include "flow/GameManager.h"
#include "flow/GameTypes.h"
#include "flow/StatisticsManager.h"
#include "flow/analytics/ISelectedThemes.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/GameModes.h"
#include "rules/IJourneyGameplay.h"
#include "rules/MovesManager.h"
#include "services/Inventory.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/Parameter.h"

namespace tenfold {

// Turns what happens in the game into reports for the analytics sink: the start and end of every game, wins, the days
// played, the players' milestones of games started, finished and won (attribution events), the adverts watched, and
// every movement of an inventory counter. Features that have reports of their own call the Send methods below. Each
// report is built from the variables as they are when it is sent; nothing waits for a report or reads one back.
class AnalyticsEventsHandler {
public:
    struct Refs {
        AnalyticsSink& sink;
        const Clock& clock;
        RoutineRunner& routines;
        SimpleEvent& onGameLoadedEvent;
        BoolEvent& onGameInitializedEvent;
        SimpleEvent& onGameCompletedEvent;
        BoolEvent& onGameLostEvent;
        // The advert service's: a rewarded advert paid its reward, an interstitial is about to show.
        SimpleEvent& onRewardedVideoWatchedEvent;
        SimpleEvent& onInterstitialWatchedEvent;
        DateTimeVariable& lastPlayDayVariable;
        IntVariable& totalDaysPlayedVariable;
        GameModeVariable& gameModeVariable;
        IntVariable& scoreVariable;
        IntVariable& movesVariable;
        IntVariable& timeVariable;
        IntVariable& seedVariable;
        BoolVariable& isGameReplayedVariable;
        GameTypeVariable& gameTypeVariable;
        GameTypeVariable& previousGameTypeVariable;
        const StatisticsManager& statisticsManager;
        const MovesManager& movesManager;
        const GameManager& gameManager;
        const IJourneyGameplay& journeysGameplayLogic;
        const ISelectedThemes& themes;
        Inventory& inventory;
    };

    // How long after a win its reports go, so that the win's statistics and score are booked first.
    static constexpr float WonReportDelay = 1.0f;

    explicit AnalyticsEventsHandler(Refs refs) : _refs(refs) {}
    AnalyticsEventsHandler(const AnalyticsEventsHandler&) = delete;
    AnalyticsEventsHandler& operator=(const AnalyticsEventsHandler&) = delete;
    ~AnalyticsEventsHandler() { OnDisable(); }

    void OnEnable();
    void OnDisable();

    // The parameters every game report shares, also used by the journeys' own level reports.
    Parameter Seed() const { return Parameter::Int("seed", _refs.seedVariable.Value()); }
    Parameter Moves() const { return Parameter::Int("moves", _refs.movesVariable.Value()); }
    Parameter Time() const { return Parameter::Int("time", _refs.timeVariable.Value()); }
    Parameter Undos() const { return Parameter::Int("undos_used", _refs.movesManager.TotalUndosUsed()); }
    Parameter Hints() const { return Parameter::Int("hints_used", _refs.movesManager.TotalHintsUsed()); }
    Parameter Wands() const { return Parameter::Int("wands_used", _refs.movesManager.TotalWandsUsed()); }
    Parameter WildCards() const { return Parameter::Int("wild_cards_used", _refs.movesManager.TotalWildCardsUsed()); }

    // "level_start", for a game dealt new or again.
    void SendLevelStartEvent();
    // "level_end" with status "won", "stuck", "aborted" or "failed"; a deal that was played counts as finished.
    void SendLevelEndEvent(const std::string& status, bool anyMoveCompleted);
    // "game_won", and "game_1_won" or "game_3_won" on those wins.
    void SendGameWonEvent();
    // The attribution event of the first and third win.
    void SendGameWonAdjustEvent();
    // The attribution event "game_finished", and the milestone of deals finished when one is reached.
    void SendDealCompletedEvent();
    // The milestone of games started, when one is reached; after every deal that was not restored.
    void SendDealStartedAdjustEvent();
    // "active_days" with the number of days played.
    void SendActiveDaysEvent();

    // For the rules popup: "tutorial" when it shows a slide (0-based), with the seconds spent on the slide before
    // and how often the popup has been opened.
    void SendTutorialSlideOpenedEvent(int slide, double timeOnPreviousSlide, int showCount);
    // For the rules popup: "tutorial_close" with the slide it closed on and the seconds it was open.
    void SendTutorialPopupClosedEvent(int lastSlide, double totalTime);
    // For reward collection: a reward of `amount` times `multiplier` of the resource, reported as gained from
    // `source` ("_multiplied" added when the multiplier is 2 or more).
    void SendResourceSourceEvent(Resource& resource, int amount, int multiplier, const std::string& source);
    // For the debug popup: "admin_panel_open" when it is opened.
    void SendAdminPanelOpenEvent();
    // For whatever offers a rewarded advert: "ad_unavailable_rewarded" when none could be shown at `location`.
    void SendRewardedAdUnavailableEvent(const std::string& location);
    // "ad_watched_rewarded" when a rewarded advert has paid, "ad_watched_interstitial" when an interstitial shows.
    void SendRewardedAdWatchedEvent();
    void SendInterstitialWatchedEvent();

private:
    void OnGameLoaded();
    void OnGameInitialized(bool isGameRestored);
    void OnGameCompleted();
    void OnGameLost(bool anyMoveCompleted);
    void SendWonReports();
    void ReportResourceFlow(const char* direction, const ResourceFlow& flow);
    Parameter TotalGamesStarted() const;
    Parameter TotalGamesWon() const;
    Parameter Suits() const;

    Refs _refs;
    RoutineHandle _wonReports;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
