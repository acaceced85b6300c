/*
 * Listens to the game, advert and inventory events and passes them on as reports to one analytics
 * sink. OnEnable makes the subscriptions, and OnDisable drops them together with a win report
 * still waiting. A loss is reported as soon as it is heard, a win after WonReportDelay, and both
 * go through SendLevelEndEvent, which also decides whether the deal counts as finished. LogEvent
 * takes the named events, most with parameters, while TrackEvent takes bare names with any count
 * written into them. The handler keeps no totals of its own: counts are read from the statistics
 * and shared variables at sending time, so these must be booked before a report is built.
 */
#include "flow/analytics/AnalyticsEventsHandler.h"

#include <algorithm>
#include <array>

namespace tenfold {
namespace {

// The numbers of deals finished and started that are milestones of their own; the two lists differ (850 and 950 are
// milestones of deals finished only).
constexpr std::array kDealCompleteMilestones{1,   2,   3,   5,   7,   10,  15,  20,   30,   40,   50,   75,
                                             100, 150, 200, 250, 300, 350, 400, 450,  500,  550,  600,  650,
                                             700, 750, 800, 850, 900, 950, 1000, 1250, 1500, 1750, 2000};
// The list begins at 2, so the first deal started reaches no milestone.
constexpr std::array kDealStartedMilestones{2,   5,   10,  15,  20,  25,  30,  40,  50,   60,   70,   80,  90,
                                            100, 125, 150, 175, 200, 250, 300, 350, 400,  450,  500,  550, 600,
                                            650, 700, 750, 800, 900, 1000, 1100, 1200, 1400, 1750, 2000};

// Matches the exact count only: 5 is found in the finished list and 4 is not, and a milestone that
// the count jumps over is not made up for later.
template <std::size_t N>
bool IsMilestone(const std::array<int, N>& milestones, int count) {
    return std::find(milestones.begin(), milestones.end(), count) != milestones.end();
}

// Shared by the logged and the attribution event, so that both pick out the same wins.
bool IsCountedWin(int gamesWon) { return gamesWon == 1 || gamesWon == 3; }

const char* GameTypeName(GameTypes type) {
    switch (type) {
        case GameTypes::DailyChallenge:
            return "DailyChallenge";
        case GameTypes::JigsawEvent:
            return "JigsawEvent";
        case GameTypes::JourneysEvent:
            return "JourneysEvent";
        // Regular leaves the switch to share the final return, which also gives a value outside
        // the enumerators a name.
        case GameTypes::Regular:
            break;
    }
    return "Regular";
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        // The separator waits until there is text before it: "a" and "b" give "a, b", an empty
        // list gives an empty string, and empty ids at the front leave no stray comma.
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += id;
    }
    return joined;
}

}  // namespace

void AnalyticsEventsHandler::OnEnable() {
    // An event runs a callback once for each subscription, so enabling twice without this check
    // would send every report twice.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onGameLoadedEvent.Subscribe([this] { OnGameLoaded(); }));
    _subscriptions.push_back(
        _refs.onGameInitializedEvent.Subscribe([this](bool restored) { OnGameInitialized(restored); }));
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(_refs.onGameLostEvent.Subscribe([this](bool anyMove) { OnGameLost(anyMove); }));
    _subscriptions.push_back(_refs.onRewardedVideoWatchedEvent.Subscribe([this] { SendRewardedAdWatchedEvent(); }));
    _subscriptions.push_back(_refs.onInterstitialWatchedEvent.Subscribe([this] { SendInterstitialWatchedEvent(); }));
    // The resources are taken as they stand now; one added to the inventory later is not heard
    // until the handler is disabled and enabled again.
    for (Resource* resource : _refs.inventory.All()) {
        _subscriptions.push_back(
            resource->onSourceEvent.Subscribe([this](const ResourceFlow& flow) { ReportResourceFlow("source", flow); }));
        _subscriptions.push_back(
            resource->onSinkEvent.Subscribe([this](const ResourceFlow& flow) { ReportResourceFlow("sink", flow); }));
    }
}

// The subscriptions and the delayed call all capture this object, so both must end before it is
// gone; the destructor relies on this. A win whose delay is still running then goes unreported.
// Emptying the list is also what lets OnEnable subscribe again.
void AnalyticsEventsHandler::OnDisable() {
    _subscriptions.clear();
    _refs.routines.Kill(_wonReports);
}

void AnalyticsEventsHandler::OnGameLoaded() {
    const DateTime today = _refs.clock.LocalNow().Date();
    // Whole local dates are compared, so loads at 9:00 and 21:00 count as one day and a load at
    // 0:05 the next morning as another. Any different date counts, an earlier one included.
    if (_refs.lastPlayDayVariable.Value().Date() == today) {
        return;
    }
    _refs.lastPlayDayVariable.SetValue(today);
    // The total is raised before the report goes, because SendActiveDaysEvent reads it back from
    // the variable.
    _refs.totalDaysPlayedVariable.SetValue(_refs.totalDaysPlayedVariable.Value() + 1);
    SendActiveDaysEvent();
}

void AnalyticsEventsHandler::OnGameInitialized(bool isGameRestored) {
    // A restored game carries on a deal begun earlier, so it is not reported as another start.
    if (isGameRestored) {
        return;
    }
    SendLevelStartEvent();
    SendDealStartedAdjustEvent();
}

void AnalyticsEventsHandler::OnGameCompleted() {
    // Whether the game is won is asked when the event arrives, but the values in the reports are
    // read only after the delay.
    if (_refs.gameManager.IsGameWon()) {
        _wonReports = _refs.routines.CallAfter(WonReportDelay, [this] { SendWonReports(); });
    }
}

void AnalyticsEventsHandler::SendWonReports() {
    // The status text must stay exactly "won": SendLevelEndEvent compares against it to choose the
    // game type and to count the deal.
    SendLevelEndEvent("won", true);
    SendGameWonEvent();
    SendGameWonAdjustEvent();
}

void AnalyticsEventsHandler::OnGameLost(bool anyMoveCompleted) {
    std::string status = _refs.movesManager.IsStuck() ? "stuck" : "aborted";
    // A journey game not won is "failed" whether it was stuck or given up; one already won keeps
    // "stuck" or "aborted". The previous type is asked because the current one already belongs to
    // the next game.
    if (_refs.previousGameTypeVariable.Value() == GameTypes::JourneysEvent &&
        !_refs.journeysGameplayLogic.IsJourneyGameWon()) {
        status = "failed";
    }
    SendLevelEndEvent(status, anyMoveCompleted);
}

Parameter AnalyticsEventsHandler::TotalGamesStarted() const {
    return Parameter::Int("total_games_started", _refs.statisticsManager.TotalGamesStarted());
}

Parameter AnalyticsEventsHandler::TotalGamesWon() const {
    return Parameter::Int("total_games_won", _refs.statisticsManager.TotalGamesWon());
}

Parameter AnalyticsEventsHandler::Suits() const {
    // The enumerator's numeric value is what gets reported, so renumbering GameModes would change
    // the meaning of this parameter.
    return Parameter::Int("suits", static_cast<int>(_refs.gameModeVariable.Value()));
}

void AnalyticsEventsHandler::SendLevelStartEvent() {
    const ISelectedThemes& themes = _refs.themes;
    const Parameter parameters[] = {
        Parameter::Text("mode", GameTypeName(_refs.gameTypeVariable.Value())),
        TotalGamesStarted(),
        TotalGamesWon(),
        Seed(),
        Suits(),
        Parameter::Text("background", themes.BackgroundId()),
        Parameter::Text("cardFront", themes.CardFaceId()),
        Parameter::Text("cardBack", themes.CardBackId()),
        Parameter::Text("effect", themes.EffectId()),
        Parameter::Text("winAnimation", Joined(themes.WinAnimationIds())),
        Parameter::Text("level_start_type", _refs.isGameReplayedVariable.Value() ? "replay" : "new_game"),
    };
    _refs.sink.LogEvent("level_start", parameters);
}

void AnalyticsEventsHandler::SendLevelEndEvent(const std::string& status, bool anyMoveCompleted) {
    const bool won = status == "won";
    // By the time a loss is heard the next game's type is already set.
    const GameTypes type = won ? _refs.gameTypeVariable.Value() : _refs.previousGameTypeVariable.Value();
    // A regular game lost after a move sends "game_finished" and then "level_end"; lost without a
    // move, it sends "level_end" alone. Journey games are left out of the finished deals even when
    // won.
    if ((anyMoveCompleted || won) && type != GameTypes::JourneysEvent) {
        SendDealCompletedEvent();
    }
    const Parameter parameters[] = {
        Parameter::Text("mode", GameTypeName(type)),
        TotalGamesStarted(),
        TotalGamesWon(),
        Parameter::Text("status", status),
        Moves(),
        Time(),
        Parameter::Int("score", _refs.scoreVariable.Value()),
        Undos(),
        Hints(),
        Wands(),
        WildCards(),
        Seed(),
        Suits(),
    };
    _refs.sink.LogEvent("level_end", parameters);
}

void AnalyticsEventsHandler::SendGameWonEvent() {
    const Parameter parameters[] = {TotalGamesStarted(), TotalGamesWon()};
    _refs.sink.LogEvent("game_won", parameters);
    const int gamesWon = _refs.statisticsManager.TotalGamesWon();
    // The numbered event comes on top of the general one: the third win logs "game_won" and
    // "game_3_won", the second only "game_won".
    if (IsCountedWin(gamesWon)) {
        _refs.sink.LogEvent("game_" + std::to_string(gamesWon) + "_won");
    }
}

void AnalyticsEventsHandler::SendGameWonAdjustEvent() {
    const int gamesWon = _refs.statisticsManager.TotalGamesWon();
    if (IsCountedWin(gamesWon)) {
        // Here the number stands last, "game_won_3", unlike the logged "game_3_won"; the two names
        // are not interchangeable.
        _refs.sink.TrackEvent("game_won_" + std::to_string(gamesWon));
    }
}

void AnalyticsEventsHandler::SendDealCompletedEvent() {
    _refs.sink.TrackEvent("game_finished");
    // The deals finished, this one included. The statistics' games-played counter already counts the next game by
    // now, which would put every milestone one game late and never reach the first.
    const int finished = _refs.statisticsManager.TotalGamesWon() + _refs.statisticsManager.TotalGamesLost();
    // With 3 games won and 2 lost the sum is 5 and "deal_complete_5" is sent. A loss gets here
    // without delay, so the statistics must have booked it before this handler hears of it.
    if (IsMilestone(kDealCompleteMilestones, finished)) {
        _refs.sink.TrackEvent("deal_complete_" + std::to_string(finished));
    }
}

void AnalyticsEventsHandler::SendDealStartedAdjustEvent() {
    const int started = _refs.statisticsManager.TotalGamesStarted();
    if (IsMilestone(kDealStartedMilestones, started)) {
        _refs.sink.TrackEvent("deal_started_" + std::to_string(started));
    }
}

void AnalyticsEventsHandler::SendActiveDaysEvent() {
    const Parameter parameters[] = {Parameter::Int("num", _refs.totalDaysPlayedVariable.Value())};
    _refs.sink.LogEvent("active_days", parameters);
}

void AnalyticsEventsHandler::SendTutorialSlideOpenedEvent(int slide, double timeOnPreviousSlide, int showCount) {
    const Parameter parameters[] = {
        Parameter::Int("slide", slide),
        Parameter::Float("time_on_previous_slide", timeOnPreviousSlide),
        Parameter::Int("show_count", showCount),
    };
    _refs.sink.LogEvent("tutorial", parameters);
}

void AnalyticsEventsHandler::SendTutorialPopupClosedEvent(int lastSlide, double totalTime) {
    const Parameter parameters[] = {Parameter::Int("last_slide", lastSlide), Parameter::Float("total_time", totalTime)};
    _refs.sink.LogEvent("tutorial_close", parameters);
}

void AnalyticsEventsHandler::SendResourceSourceEvent(Resource& resource, int amount, int multiplier,
                                                     const std::string& source) {
    // The report starts at the resource, not at the sink. An amount of 50 with multiplier 3 is
    // passed as 150 with "_multiplied" after the source; with multiplier 1 it stays 50 under the
    // plain source. The balance is the resource's value at this moment, so whether it includes the
    // reward depends on when the caller adds it.
    resource.SendSourceEvent(resource.Value(), amount * multiplier, multiplier >= 2 ? source + "_multiplied" : source);
}

void AnalyticsEventsHandler::SendAdminPanelOpenEvent() { _refs.sink.LogEvent("admin_panel_open"); }

void AnalyticsEventsHandler::SendRewardedAdUnavailableEvent(const std::string& location) {
    const Parameter parameters[] = {Parameter::Text("location", location)};
    _refs.sink.LogEvent("ad_unavailable_rewarded", parameters);
}

void AnalyticsEventsHandler::SendRewardedAdWatchedEvent() { _refs.sink.LogEvent("ad_watched_rewarded"); }

void AnalyticsEventsHandler::SendInterstitialWatchedEvent() { _refs.sink.LogEvent("ad_watched_interstitial"); }

// Serves both directions with the same parameters; only the direction text, fixed in OnEnable,
// tells a gain from a spend.
void AnalyticsEventsHandler::ReportResourceFlow(const char* direction, const ResourceFlow& flow) {
    const Parameter parameters[] = {
        Parameter::Text("resource", flow.resource),
        Parameter::Int("balance", flow.balance),
        Parameter::Int("amount", flow.amount),
        Parameter::Text("source", flow.source),
    };
    _refs.sink.ReportResource(direction, parameters);
}

}  // namespace tenfold
