/*
 * Checks which analytics reports come out when a game is dealt, restored, abandoned or won, when a
 * day starts and when resources move. A test sets shared variables, invokes an event or calls a
 * Send method, then reads what the handler wrote through a real sink into a temporary folder. The
 * statistics manager is handed the same completed and lost events as the handler, which in turn
 * gets the manager for its win counts. Reading takes the reports away, so the next look shows only
 * what is new. A win is reported with a delay, so frames must be stepped before looking.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "flow/StatisticsManager.h"
#include "flow/analytics/AnalyticsEventsHandler.h"

namespace tenfold {
namespace {

// Ignores registration, so the inventory can be built without any stored values behind it.
struct NoStorage : IStoredValueRegistry {
    void Track(IStoredValue&) override {}
    void Untrack(IStoredValue&) override {}
};

// Fixed ids that the start report must repeat word for word. There are two win animations so that
// the joining into one text, "fireworks, confetti", is covered as well.
struct BuiltInThemes : ISelectedThemes {
    std::string BackgroundId() const override { return "meadow"; }
    std::string CardFaceId() const override { return "classic"; }
    std::string CardBackId() const override { return "blue"; }
    std::string EffectId() const override { return "none"; }
    std::vector<std::string> WinAnimationIds() const override { return {"fireworks", "confetti"}; }
};

// No test here sets `won`, so a completed journey level counts as not won throughout.
struct JourneyLevel : NoJourney {
    bool won = false;
    bool IsJourneyGameWon() const override { return won; }
};

// One report as written: its kind, name and parameters by name.
struct Report {
    std::string kind;
    std::string name;
    nlohmann::ordered_json params;
    // A parameter is a triple of name, type and value, so the name is matched at index 0 and the
    // value returned from index 2. The first match wins.
    const nlohmann::ordered_json& Param(const std::string& key) const {
        for (const auto& param : params) {
            if (param[0] == key) {
                return param[2];
            }
        }
        // Static, because the method returns a reference that must outlive the call. A missing
        // parameter reads as JSON null, which equals none of the expected texts or numbers, so the
        // comparison fails instead of throwing.
        static const nlohmann::ordered_json none;
        return none;
    }
};

// The handler on the game manager and statistics of a rules-only game, writing into a sink of its own.
class AnalyticsEventsHandlerTest : public FlowFixture {
protected:
    // The random number keeps runs at the same time from sharing a report file. The folder appears
    // on disk only in this body, after the sink member has already been constructed with its path.
    AnalyticsEventsHandlerTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("tenfold-analytics-handler-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder);
    }
    ~AnalyticsEventsHandlerTest() override {
        // Runs while all members are still alive. The win test has already switched the handler
        // off by then, so OnDisable must stand a second call.
        handler.OnDisable();
        std::filesystem::remove_all(folder);
    }
    void SetUp() override {
        FlowFixture::SetUp();
        statistics.OnEnable();
        handler.OnEnable();
        // The day test counts from this start: 13 hours later it is 23:00 on the same day, and one
        // hour more is midnight.
        clock.Set(DateTime::FromCivil(2026, 3, 1, 10, 0, 0));
    }
    // What was reported since the last look.
    std::vector<Report> Reports() {
        // Brings reports the sink still holds into the file before it is read. If nothing was
        // reported since the last look there is no file, the stream fails to open and the result
        // is empty.
        sink.Flush();
        std::vector<Report> reports;
        std::ifstream in(folder / AnalyticsSink::FileName);
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::ordered_json::parse(line);
            // A report without parameters gets an empty array, so Param can still loop over it and
            // dump gives "[]".
            reports.push_back({json["kind"], json["name"], json.value("params", nlohmann::ordered_json::array())});
        }
        // Closed first, because Windows does not delete a file that is open. Deleting it is what
        // limits the next call to new reports, and it relies on the sink creating the file again.
        in.close();
        std::filesystem::remove(folder / AnalyticsSink::FileName);
        return reports;
    }
    // Takes the reports away just as Reports does, so a test cannot call both for the same
    // reports.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Report& report : Reports()) {
            names.push_back(report.name);
        }
        return names;
    }
    // Writes the first stats variable directly, past the statistics manager. The start test
    // expects this number back as total_games_won.
    void SetGamesWon(int won) { stats1.Edit().GamesWon = won; }

    // Members are built in the order of declaration, so the folder, the frame loop and the events
    // must stand above the objects that take them.
    std::filesystem::path folder;
    Dispatcher sinkDispatcher;
    RoutineRunner sinkRoutines;
    // A loop apart from the game's. No test here steps it; Reports flushes the sink by hand
    // instead.
    FrameLoop frames{sinkDispatcher, sinkRoutines};
    AnalyticsSink sink{frames, clock, folder};
    NoStorage storage;
    Inventory inventory{storage, dispatcher};
    BuiltInThemes themes;
    JourneyLevel journey;
    IntVariable winStreak{dispatcher, "win_streak", 0};
    IntVariable totalPlayed{dispatcher, "total_games_played", 0}, totalStarted{dispatcher, "total_games_started", 0};
    StatsVariable stats1{dispatcher, "stats_1"}, stats2{dispatcher, "stats_2"}, stats3{dispatcher, "stats_3"},
        stats4{dispatcher, "stats_4"};
    SimpleEvent onStatsReset, onGameLoaded, onRewardedWatched, onInterstitialWatched;
    BoolEvent onGameReady, onGameInitialized;
    DateTimeVariable lastPlayDay{dispatcher, "last_play_day"};
    IntVariable daysPlayed{dispatcher, "total_days_played", 0};
    BoolVariable replayed{dispatcher, "is_game_replayed", false};
    // Shares the score, moves, time and mode variables and the completed and lost events with the
    // handler below, so one invoked event reaches both. Designated initializers must keep the
    // order in which the fields are declared.
    StatisticsManager statistics{{
        .scoreVariable = score,
        .movesVariable = moves,
        .timeVariable = time,
        .winStreakVariable = winStreak,
        .gameModeVariable = activeMode,
        .dailyChallengesManager = game.dailyChallenge,
        .movesDataVariable = game.movesDataVariable,
        .gameManager = gameManager,
        .totalGamesPlayedVariable = totalPlayed,
        .totalGamesStartedVariable = totalStarted,
        .statsSuitVariables = {&stats1, &stats2, &stats3, &stats4},
        .onGameCompletedEvent = game.onGameCompletedEvent,
        .onGameLostEvent = onGameLost,
        .onStatsResetEvent = onStatsReset,
        .onGameReadyToBeInitializedEvent = onGameReady,
        .routines = game.routines,
    }};
    // Uses the game's routines, not the sink's, so the delayed win report moves on when a test
    // steps the game's frames.
    AnalyticsEventsHandler handler{{
        .sink = sink,
        .clock = clock,
        .routines = game.routines,
        .onGameLoadedEvent = onGameLoaded,
        .onGameInitializedEvent = onGameInitialized,
        .onGameCompletedEvent = game.onGameCompletedEvent,
        .onGameLostEvent = onGameLost,
        .onRewardedVideoWatchedEvent = onRewardedWatched,
        .onInterstitialWatchedEvent = onInterstitialWatched,
        .lastPlayDayVariable = lastPlayDay,
        .totalDaysPlayedVariable = daysPlayed,
        .gameModeVariable = activeMode,
        .scoreVariable = score,
        .movesVariable = moves,
        .timeVariable = time,
        .seedVariable = game.seedVariable,
        .isGameReplayedVariable = replayed,
        .gameTypeVariable = gameType,
        .previousGameTypeVariable = previousGameType,
        .statisticsManager = statistics,
        .movesManager = game.movesManager,
        .gameManager = gameManager,
        .journeysGameplayLogic = journey,
        .themes = themes,
        .inventory = inventory,
    }};
};

// Walks each counter through a whole range instead of trying only the listed numbers, so a
// milestone too many fails just like a missing one.
TEST_F(AnalyticsEventsHandlerTest, TheMilestonesOfDealsFinishedStartedAndWonAreTheListedOnes) {
    const std::vector<int> finished{1,   2,   3,   5,   7,   10,  15,  20,  30,  40,  50,  75,   100,  150,  200, 250,
                                    300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850,  900,  950,  1000,
                                    1250, 1500, 1750, 2000};
    const std::vector<int> started{2,   5,   10,  15,  20,  25,  30,  40,  50,  60,  70,   80,   90,   100,  125,  150,
                                   175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650,  700,  750,  800,  900,  1000,
                                   1100, 1200, 1400, 1750, 2000};
    struct Milestones {
        const char* prefix;
        // Brings the counter to the given number and asks the handler for the matching event, as
        // finishing or starting that deal would.
        std::function<void(int)> reach;
        const std::vector<int>& expected;
    };
    const std::vector<Milestones> table{
        {"deal_complete_",
         [&](int count) {
             SetGamesWon(count);
             handler.SendDealCompletedEvent();
         },
         finished},
        {"deal_started_",
         [&](int count) {
             totalStarted.SetValue(count);
             handler.SendDealStartedAdjustEvent();
         },
         started},
    };
    for (const Milestones& milestones : table) {
        std::vector<int> sent;
        // Starts at 0 to show that no milestone is sent before the first deal, and runs past 2000,
        // the last one listed, to show that nothing follows it.
        for (int count = 0; count <= 2100; ++count) {
            milestones.reach(count);
            for (const Report& report : Reports()) {
                EXPECT_EQ(report.kind, "attribution") << report.name;
                // Other attribution events may come along with a milestone and are passed over.
                // The number in the name must equal the current count: at 5 only "deal_complete_5"
                // is accepted, and at 4 nothing is collected.
                if (report.name.starts_with(milestones.prefix)) {
                    EXPECT_EQ(report.name, milestones.prefix + std::to_string(count));
                    sent.push_back(count);
                }
            }
        }
        EXPECT_EQ(sent, milestones.expected) << milestones.prefix;
    }
    // Only the first and third win add milestone names. With won at 3 the two calls together give
    // "game_won", "game_3_won" and "game_won_3"; with 2 or 4 they give "game_won" alone.
    for (int won = 1; won <= 4; ++won) {
        SetGamesWon(won);
        handler.SendGameWonEvent();
        handler.SendGameWonAdjustEvent();
        const std::vector<std::string> expected =
            won == 1 || won == 3 ? std::vector<std::string>{"game_won", "game_" + std::to_string(won) + "_won",
                                                            "game_won_" + std::to_string(won)}
                                 : std::vector<std::string>{"game_won"};
        EXPECT_EQ(Names(), expected) << won << " won";
    }
}

// The type of the abandoned game comes first: a journey level is "failed". Otherwise the status is
// "stuck" when no move is left and "aborted" when there still is one. "game_finished" is sent only
// if a move was made and the game was not a journey level.
TEST_F(AnalyticsEventsHandlerTest, AnAbandonedGameEndsAsStuckAbortedOrFailedAndCountsOnlyWhenPlayed) {
    struct Case {
        const char* name;
        bool anyMove;
        bool stuck;
        GameTypes previous;
        const char* status;
        // Whether "game_finished" is expected besides "level_end".
        bool finished;
    };
    const Case cases[] = {
        {"played", true, false, GameTypes::Regular, "aborted", true},
        {"untouched", false, false, GameTypes::Regular, "aborted", false},
        {"no move left", true, true, GameTypes::Regular, "stuck", true},
        {"a daily challenge", true, false, GameTypes::DailyChallenge, "aborted", true},
        {"a journey level", true, false, GameTypes::JourneysEvent, "failed", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stuck) {
            game.Layout({"?3c 7s 6h", "2c", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd",
                         "?Ad Kd"});
        } else {
            game.Deal(42, GameModes::TwoSuits);
        }
        // Proves that the position is what the case claims, so a "stuck" or "aborted" status comes
        // from the cards on the table.
        ASSERT_EQ(game.movesManager.IsStuck(), c.stuck);
        // Set after the deal so that the report has known values. The seed differs from the 42
        // used for dealing, which shows that the report reads the variable.
        game.seedVariable.SetValue(4242);
        activeMode.SetValue(GameModes::TwoSuits);
        moves.SetValue(c.anyMove ? 17 : 0);
        time.SetValue(95);
        score.SetValue(230);
        // The mode must be taken from here, since gameType already says Regular in every case.
        // Reading the wrong variable would show in the daily challenge and journey cases.
        previousGameType.SetValue(c.previous);
        gameType.SetValue(GameTypes::Regular);  // the next game's, already set
        onGameLost.Invoke(c.anyMove);

        const std::vector<Report> reports = Reports();
        ASSERT_FALSE(reports.empty());
        // "level_end" closes the batch; the attribution events of the same game come before it.
        const Report& end = reports.back();
        EXPECT_EQ(end.name, "level_end");
        // The order is part of the format, so keys are compared by position as well as by name.
        const std::vector<std::string> keys{"mode",       "total_games_started", "total_games_won", "status",
                                            "moves",      "time",                "score",           "undos_used",
                                            "hints_used", "wands_used",          "wild_cards_used", "seed",
                                            "suits"};
        ASSERT_EQ(end.params.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(end.params[i][0], keys[i]);
            // Only mode, at index 0, and status, at index 3, are texts.
            EXPECT_EQ(end.params[i][1], i == 0 || i == 3 ? "text" : "int") << keys[i];
        }
        EXPECT_EQ(end.Param("status"), c.status);
        EXPECT_EQ(end.Param("mode"), c.previous == GameTypes::Regular          ? "Regular"
                                     : c.previous == GameTypes::DailyChallenge ? "DailyChallenge"
                                                                               : "JourneysEvent");
        EXPECT_EQ(end.Param("moves"), c.anyMove ? 17 : 0);
        EXPECT_EQ(end.Param("time"), 95);
        EXPECT_EQ(end.Param("score"), 230);
        EXPECT_EQ(end.Param("seed"), 4242);
        EXPECT_EQ(end.Param("suits"), 2);
        const bool finishedSent =
            std::any_of(reports.begin(), reports.end(), [](const Report& r) { return r.name == "game_finished"; });
        EXPECT_EQ(finishedSent, c.finished);
        if (!c.finished) {
            EXPECT_EQ(reports.size(), 1u) << "no attribution event for a deal not played through";
        }
    }
}

TEST_F(AnalyticsEventsHandlerTest, ADealtGameStartsAsNewOrAsAReplayAndARestoredOneIsNotReported) {
    game.seedVariable.SetValue(77);
    activeMode.SetValue(GameModes::FourSuits);
    totalStarted.SetValue(3);
    SetGamesWon(1);
    // True marks a restored game, which had its start reported when it was dealt; false marks a
    // fresh deal.
    onGameInitialized.Invoke(true);
    EXPECT_TRUE(Reports().empty());

    onGameInitialized.Invoke(false);
    std::vector<Report> reports = Reports();
    // A single report, because 3 started deals is not a milestone. The 5 set further down is one,
    // so a second report joins there.
    ASSERT_EQ(reports.size(), 1u);
    // Compared as a whole, so a parameter added, dropped, moved or given another type fails the
    // test.
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"([
        ["mode","text","Regular"],["total_games_started","int",3],["total_games_won","int",1],["seed","int",77],
        ["suits","int",4],["background","text","meadow"],["cardFront","text","classic"],["cardBack","text","blue"],
        ["effect","text","none"],["winAnimation","text","fireworks, confetti"],["level_start_type","text","new_game"]
    ])");
    EXPECT_EQ(reports[0].params, expected);

    replayed.SetValue(true);
    totalStarted.SetValue(5);
    onGameInitialized.Invoke(false);
    reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Param("level_start_type"), "replay");
    EXPECT_EQ(reports[1].name, "deal_started_5") << "every deal that is not restored counts toward the milestones";
}

// What counts is the calendar day, not 24 hours passed: the second day is counted only 14 hours
// after the first start.
TEST_F(AnalyticsEventsHandlerTest, TheFirstStartOfEachDayCountsADayPlayed) {
    onGameLoaded.Invoke();
    clock.Advance(13 * 3600);  // 23:00, the same day
    onGameLoaded.Invoke();
    std::vector<Report> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "active_days");
    EXPECT_EQ(reports[0].Param("num"), 1);
    clock.Advance(3600);  // past midnight
    onGameLoaded.Invoke();
    reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("num"), 2);
    // The stored day carries no time of day, so later starts on that date compare equal to it.
    EXPECT_EQ(lastPlayDay.Value(), DateTime::FromCivil(2026, 3, 2));
}

// A frame lasts 0.1 s here, so 9 frames stay below the one second delay and 2 more pass it. The 1
// in the expected names shows that the statistics had booked the win before the handler read them.
TEST_F(AnalyticsEventsHandlerTest, AWinIsReportedASecondLaterWithWhatTheStatisticsBookedAndALostJourneyNotAtAll) {
    PlayOneMove();
    game.onGameCompletedEvent.Invoke();
    Frames(9);  // 0.9 s
    EXPECT_TRUE(Reports().empty());
    Frames(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"game_finished", "deal_complete_1", "level_end", "game_won",
                                                 "game_1_won", "game_won_1"}));

    gameType.SetValue(GameTypes::JourneysEvent);
    game.onGameCompletedEvent.Invoke();
    Frames(20);
    EXPECT_TRUE(Reports().empty()) << "a journey level that is not won is no win";

    gameType.SetValue(GameTypes::Regular);
    game.onGameCompletedEvent.Invoke();
    // Comes between the win and its delayed report, so the pending report must be dropped, not
    // merely new events ignored.
    handler.OnDisable();
    Frames(20);
    EXPECT_TRUE(Reports().empty()) << "a handler that is off sends nothing late";
}

// Compares kind, name, parameters and order of the written reports as text.
TEST_F(AnalyticsEventsHandlerTest, ResourceMovementsAndTheReportsOfOtherFeaturesAreWrittenAsTyped) {
    Resource& wands = inventory.MagicWands();
    wands.SetValue(2);
    // Amount and multiplier are multiplied: 3 times 1 is reported as 3, 3 times 2 as 6 with
    // "_multiplied" added to the source. The balance stays 2 because the call only reports and
    // adds nothing.
    handler.SendResourceSourceEvent(wands, 3, 1, "star_chest");
    handler.SendResourceSourceEvent(wands, 3, 2, "star_chest");
    // No Send method is called here; the spending itself leads to the sink report. Its balance is
    // the one after spending, 2 - 1 = 1.
    ASSERT_TRUE(wands.TrySpend(1, "magic_wand"));
    handler.SendTutorialSlideOpenedEvent(2, 4.25, 3);
    handler.SendTutorialPopupClosedEvent(4, 31.5);
    handler.SendAdminPanelOpenEvent();
    handler.SendRewardedAdUnavailableEvent("spin");
    onRewardedWatched.Invoke();
    onInterstitialWatched.Invoke();
    const std::vector<Report> reports = Reports();
    // Neighbouring literals join into one string, so each pair is one line. The fractions 4.25 and
    // 31.5 are exact in binary and print without rounding.
    const std::vector<std::string> lines{
        R"(resource source [["resource","text","magic_wand"],["balance","int",2],["amount","int",3],)"
        R"(["source","text","star_chest"]])",
        R"(resource source [["resource","text","magic_wand"],["balance","int",2],["amount","int",6],)"
        R"(["source","text","star_chest_multiplied"]])",
        R"(resource sink [["resource","text","magic_wand"],["balance","int",1],["amount","int",1],)"
        R"(["source","text","magic_wand"]])",
        R"(event tutorial [["slide","int",2],["time_on_previous_slide","float",4.25],["show_count","int",3]])",
        R"(event tutorial_close [["last_slide","int",4],["total_time","float",31.5]])",
        R"(event admin_panel_open [])",
        R"(event ad_unavailable_rewarded [["location","text","spin"]])",
        R"(event ad_watched_rewarded [])",
        R"(event ad_watched_interstitial [])",
    };
    std::vector<std::string> written;
    for (const Report& report : reports) {
        written.push_back(report.kind + " " + report.name + " " + report.params.dump());
    }
    EXPECT_EQ(written, lines);
}

}  // namespace
}  // namespace tenfold
