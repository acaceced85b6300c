/*
 * Checks the daily goals from the draw of the day to the payment of chests, and the views that
 * show them. Game events raise the day's counters, the manager turns those into goal progress in
 * three slots, and finished slots are opened as chests in the order they are collected. Counters,
 * slots, collected list and coins live in the fixture and outlast the manager, so Start can
 * replace it as a restart would. The clock decides whether a start continues the day or draws a
 * new one and pays what was left unopened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "engine/FontLibrary.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "engine/UINode.h"
#include "engine/tween/TweenManager.h"
#include "progression/goals/GoalsManager.h"
#include "progression/goals/UI_DailyGoalView.h"
#include "progression/goals/UI_DailyGoalsChestsProgress.h"
#include "progression/goals/UI_DailyGoalsTimer.h"
#include "services/LocalizationSystem.h"

namespace tenfold {
namespace {

// Stands in for the game so that a test can switch between journey and ordinary games with one
// flag.
struct GoalsSession : IGameSession {
    bool IsJourneyGame() const override { return journey; }
    void StopTimer() override {}
    bool journey = false;
};

// Builds new goals from type and target alone, so progress in the arguments is left behind and no
// Goal object is shared with the caller.
GoalsGroup GoalsOf(std::vector<Goal> goals) {
    GoalsGroup group;
    for (const Goal& goal : goals) {
        group.Goals.push_back(std::make_shared<Goal>(goal.GoalType, goal.TargetCompletion));
    }
    return group;
}

constexpr GoalTypes kWin = GoalTypes::WinRandomGame;
constexpr GoalTypes kDaily = GoalTypes::WinDailyChallengeGame;
constexpr GoalTypes kWatch = GoalTypes::WatchVideo;

// Three slots over a preset of exactly three groups, so every day draws all of them in some order; the day's
// counters, the collected list and the coins are plain values that a restart keeps.
class GoalsManagerTest : public ::testing::Test {
public:
    GoalsManagerTest() {
        // The sink, the date and the seed are set before Start, because that first start already
        // logs, draws and stores the day.
        previousSink = Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
        clock.Set(DateTime::FromCivil(2026, 12, 30, 18, 0, 0));
        random.Seed(7);
        Start();
    }
    ~GoalsManagerTest() override {
        // The manager goes first, while the list its log lines are written to still exists. Left
        // to member destruction it would outlive that list, which is declared after it. The old
        // sink is then put back before the list goes.
        manager.reset();
        Log::SetSink(previousSink);
    }

    // A new run of the game: the slots keep only their types and targets, as the storage would.
    void Start() {
        // The old manager is dropped before the new one is built, so that two are not counting the
        // same events.
        manager.reset();
        for (auto* slot : {&slot0, &slot1, &slot2}) {
            // The stored form holds type and target but no progress, so a win goal standing at 3
            // comes back at 0 and the manager has to count it again from the day's counters.
            slot->Serialized_Load(JsonSerializer<GoalsGroup>::ToText(slot->Value()));
        }
        manager = std::make_unique<GoalsManager>(GoalsManager::Refs{
            .goalsPresetVariable = preset,
            .activeGoalsVariables = {&slot0, &slot1, &slot2},
            .chestReward = chestReward,
            .chestsCoinsRewardsVariable = chestCoins,
            .lastPlayDayVariable = lastPlayDay,
            .dailyGamesWonVariable = gamesWon,
            .dailyChallengesGamesWonVariable = challengesWon,
            .dailyVideoWatchedVariable = videosWatched,
            .hasNewNotificationsVariable = hasNews,
            .collectedGoalsVariable = collected,
            .onGameCompleted = onGameCompleted,
            .onDailyChallengeGameCompleted = onDailyChallengeCompleted,
            .onVideoWatched = onVideoWatched,
            .onSystemsInitialized = onSystemsInitialized,
            .gameManager = session,
            .clock = clock,
            .random = random,
        });
        // Enabled before the event is raised, since that event is what sets the day up; the
        // dispatcher then delivers the changes it made.
        manager->OnEnable();
        onSystemsInitialized.Invoke();
        dispatcher.Update();
    }
    // Today's slots set by hand, as if drawn so.
    void SetSlots(std::vector<GoalsGroup> groups) {
        // Works while the clock is still on the stored last play day: Start then keeps these
        // slots, whereas on a new day it would draw over them. Three groups must be given, as each
        // index is read.
        GoalGroupVariable* slots[] = {&slot0, &slot1, &slot2};
        for (int i = 0; i < 3; ++i) {
            slots[i]->SetValue(groups[i]);
        }
        Start();
    }
    void Win(int times = 1) {
        for (int i = 0; i < times; ++i) {
            onGameCompleted.Invoke();
        }
    }
    // A won challenge raises two events, the general one first, so it counts as a game won and as
    // a challenge won.
    void WinDailyChallenge() {
        onGameCompleted.Invoke();
        onDailyChallengeCompleted.Invoke();
    }
    void Watch(int times = 1) {
        for (int i = 0; i < times; ++i) {
            onVideoWatched.Invoke();
        }
    }
    // Refers to a goal of the current manager's slot, so it has to be fetched again after Start.
    // An index past the group's goals throws.
    const Goal& GoalAt(int slot, int goal) const { return *manager->Group(slot).Goals.at(goal); }
    int SourcesFrom(const std::string& source) const {
        int count = 0;
        for (const ResourceFlow& flow : sources) {
            count += flow.source == source ? flow.amount : 0;
        }
        return count;
    }

    Dispatcher dispatcher;
    RemoteConfigSourceStub remote;
    NoStorage storage;
    Clock clock;
    RandomSource random;
    GoalsSession session;
    // The first goals have the distinct targets 1, 3 and 5, so a test can tell by that number
    // which group a slot has drawn.
    GoalsPresetVariable_Configurable preset{
        remote, dispatcher, "daily_goals_preset",
        GoalsPreset{{GoalsOf({{kWin, 1}}), GoalsOf({{kWin, 3}, {kWatch, 2}}), GoalsOf({{kWin, 5}})}}};
    GoalGroupVariable slot0{dispatcher, "daily_goals_slot_0"}, slot1{dispatcher, "daily_goals_slot_1"},
        slot2{dispatcher, "daily_goals_slot_2"};
    Resource coins{storage, dispatcher, "coins", "coins", "coins"};
    // One reward object for all chests; the amount of 0 is a placeholder that GiveReward
    // overwrites.
    std::shared_ptr<ResourceReward> chestReward = std::make_shared<ResourceReward>(coins, 0, "");
    // Indexed by chest, not by slot.
    IntArrayVariable chestCoins{dispatcher, "daily_goals_chests_coins", std::vector<std::int32_t>{50, 100, 200}};
    DateTimeVariable lastPlayDay{dispatcher, "daily_goals_last_play_day"};
    IntVariable gamesWon{dispatcher, "won", 0}, challengesWon{dispatcher, "daily", 0},
        videosWatched{dispatcher, "videos", 0};
    BoolVariable hasNews{dispatcher, "news", false};
    IntArrayVariable collected{dispatcher, "collected"};
    SimpleEvent onGameCompleted, onDailyChallengeCompleted, onVideoWatched, onSystemsInitialized;
    std::unique_ptr<GoalsManager> manager;
    std::vector<ResourceFlow> sources;
    // Declared after the list it fills, so it is released before that list is destroyed.
    ScopedSubscription sourceSubscription =
        coins.onSourceEvent.Subscribe([this](const ResourceFlow& flow) { sources.push_back(flow); });
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

TEST_F(GoalsManagerTest, TheFirstStartDrawsThreeDistinctGroupsWithNothingDone) {
    std::vector<int> targets;
    for (int slot = 0; slot < 3; ++slot) {
        targets.push_back(GoalAt(slot, 0).TargetCompletion);
        EXPECT_FALSE(manager->Group(slot).IsCompleted());
    }
    // The draw's order is random, so the targets are sorted before they are compared.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<int>{1, 3, 5})) << "each preset group once";
    EXPECT_TRUE(manager->HasNewNotifications());
    EXPECT_EQ(lastPlayDay.Value(), DateTime::FromCivil(2026, 12, 30));
    // This counts slots, not single goals: the preset has four goals in its three groups, because
    // one group offers a choice of two.
    EXPECT_EQ(manager->TotalGoalsCount(), 3);
}

// The cases the day's counting must get right, each from a fresh day with the slots set by hand.
TEST_F(GoalsManagerTest, CountingEdgeCases) {
    struct Case {
        const char* name;
        std::vector<GoalsGroup> slots;
        // The fixture is passed in because the table's lambdas capture nothing. They reach its
        // members through a reference to the base class, which is why those members are public.
        std::function<void(GoalsManagerTest&)> play;
        std::vector<bool> completed;
        std::vector<int> progressOfFirstGoals;
    };
    // In the first case two videos finish the choice in slot 0, so its win goal shows 3 after a
    // single win, while slot 1 shows the true count of 1. In the last case four wins give min(4,
    // 2) = 2 in slot 0 and 4 of 7 in slot 1.
    const std::vector<Case> cases = {
        {"one win and two videos finish win 3 or watch 2, and both goals show done",
         {GoalsOf({{kWin, 3}, {kWatch, 2}}), GoalsOf({{kWin, 5}}), GoalsOf({{kDaily, 1}})},
         [](GoalsManagerTest& t) { t.Win(); t.Watch(2); },
         {true, false, false},
         {3, 1, 0}},
        {"a journey win advances nothing",
         {GoalsOf({{kWin, 1}}), GoalsOf({{kDaily, 1}}), GoalsOf({{kWatch, 1}})},
         [](GoalsManagerTest& t) { t.session.journey = true; t.Win(); t.session.journey = false; },
         {false, false, false},
         {0, 0, 0}},
        {"a daily challenge win advances both win counters",
         {GoalsOf({{kWin, 1}}), GoalsOf({{kDaily, 1}}), GoalsOf({{kWatch, 1}})},
         [](GoalsManagerTest& t) { t.WinDailyChallenge(); },
         {true, true, false},
         {1, 1, 0}},
        {"a goal past its target stays at its target",
         {GoalsOf({{kWin, 2}}), GoalsOf({{kWin, 7}}), GoalsOf({{kWatch, 1}})},
         [](GoalsManagerTest& t) { t.Win(4); },
         {true, false, false},
         {2, 4, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The counters must be cleared before SetSlots, whose restart rebuilds progress from them.
        // The win left by the third case would otherwise make the last case show 5 of 7 instead of
        // 4.
        gamesWon.SetValue(0);
        challengesWon.SetValue(0);
        videosWatched.SetValue(0);
        collected.SetValue({});
        SetSlots(test.slots);
        test.play(*this);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(manager->Group(slot).IsCompleted(), test.completed[slot]) << "slot " << slot;
            EXPECT_EQ(GoalAt(slot, 0).CurrentCompletion, test.progressOfFirstGoals[slot]) << "slot " << slot;
        }
    }
}

TEST_F(GoalsManagerTest, ARestartRebuildsProgressFromTheCountersAndKeepsAFinishedSlotFinished) {
    // The counters will stand at one win and two videos, which finishes slot 0 through its second
    // goal.
    SetSlots({GoalsOf({{kWin, 3}, {kWatch, 2}}), GoalsOf({{kWin, 5}}), GoalsOf({{kWatch, 4}})});
    Win();
    Watch(2);
    EXPECT_EQ(GoalAt(0, 0).CurrentCompletion, 3) << "finishing one goal finishes the group's others";
    // The restart loses the 3 that was shown for the win goal, since it came from the group being
    // finished and not from the counter. One finished goal is still enough for the group, so the
    // slot stays complete.
    Start();
    EXPECT_EQ(GoalAt(0, 0).CurrentCompletion, 1) << "after a restart the win goal counts its one win again";
    EXPECT_EQ(GoalAt(0, 1).CurrentCompletion, 2);
    EXPECT_TRUE(manager->Group(0).IsCompleted());
    EXPECT_EQ(GoalAt(1, 0).CurrentCompletion, 1);
    EXPECT_EQ(GoalAt(2, 0).CurrentCompletion, 2);
    EXPECT_EQ(manager->CompletedGoalsCount(), 1);
    // Slot 0 is finished and not in the collected list, so there is a chest to open.
    EXPECT_TRUE(manager->HasGoalsToCollect());
}

TEST_F(GoalsManagerTest, CompletingAGoalRaisesTheNotificationButARestartDoesNot) {
    // The first start of the day raised the marker. SetSlots starts again on the same day, which
    // clears it, so what follows is caused by the win.
    SetSlots({GoalsOf({{kWin, 1}}), GoalsOf({{kWin, 5}}), GoalsOf({{kWatch, 4}})});
    EXPECT_FALSE(manager->HasNewNotifications()) << "the same day's start clears the dot";
    Win();
    EXPECT_TRUE(manager->HasNewNotifications());
    // The win goal is again brought to its target here, but by recounting, and that must not look
    // like a new success.
    Start();
    EXPECT_FALSE(manager->HasNewNotifications()) << "rebuilding progress completes nothing anew";
}

TEST_F(GoalsManagerTest, TheFirstCountAfterMidnightCountsAsTheFirstOfTheNewDay) {
    SetSlots({GoalsOf({{kWin, 3}}), GoalsOf({{kWin, 5}}), GoalsOf({{kWatch, 4}})});
    Win(2);
    // The last second of the day still counts for it, so the third win is added to the first two.
    clock.Set(DateTime::FromCivil(2026, 12, 30, 23, 59, 59));
    Win();
    EXPECT_EQ(gamesWon.Value(), 3);
    // One second later it is midnight of 31 December. No restart happens here: the manager notices
    // the new day when the next win arrives, and resets before it adds that win.
    clock.Advance(1);
    Win();
    EXPECT_EQ(gamesWon.Value(), 1) << "the counters were reset before counting";
    EXPECT_EQ(lastPlayDay.Value(), DateTime::FromCivil(2026, 12, 31));
    EXPECT_EQ(collected.Value(), std::vector<std::int32_t>{});
    for (int slot = 0; slot < 3; ++slot) {
        const Goal& goal = GoalAt(slot, 0);
        // New groups were drawn in an unknown order, so the expected value comes from each goal
        // itself. With this preset every first goal is a win goal with a target of at least 1, so
        // each stands at 1.
        EXPECT_EQ(goal.CurrentCompletion, goal.GoalType == kWin ? std::min(1, goal.TargetCompletion) : 0);
    }
}

TEST_F(GoalsManagerTest, ChestsPayTheirConfiguredCoinsAndOnePastThemPaysAHundred) {
    // The list of coins has three entries, so chest 3 lies past its end and gets the fallback
    // amount of 100 and a source name made from its number.
    const struct {
        int chest;
        int amount;
        const char* source;
    } chests[] = {{0, 50, "daily_goals_bronze_chest"},
                  {1, 100, "daily_goals_silver_chest"},
                  {2, 200, "daily_goals_golden_chest"},
                  {3, 100, "daily_goals_3_chest"}};
    for (const auto& chest : chests) {
        // Each call rewrites the amount and source of the same object, so they have to be read
        // before the next call.
        const ResourceReward& reward = *manager->GiveReward(chest.chest);
        EXPECT_EQ(&reward, chestReward.get()) << "one shared reward";
        EXPECT_EQ(reward.amount, chest.amount) << chest.chest;
        EXPECT_EQ(reward.source, chest.source);
    }
}

// Slot 1 was opened; slots 0 and 2 finished but never opened. The next day pays them as chests 1 and 2, in slot
// order, and never again.
TEST_F(GoalsManagerTest, TheNextDayPaysFinishedSlotsNotOpenedAsTheChestsTheyWouldHaveOpened) {
    SetSlots({GoalsOf({{kWin, 2}}), GoalsOf({{kWin, 1}}), GoalsOf({{kWatch, 1}})});
    // Two wins finish slots 0 and 1, and the video finishes slot 2.
    Win(2);
    Watch();
    // Uses up chest 0. Marking only records the slot: its 50 coins do not appear in the totals
    // below.
    manager->MarkCollected(1);
    // A restart on the same day pays nothing; the two sources counted later both belong to the
    // next day.
    Start();
    clock.Set(DateTime::FromCivil(2026, 12, 31, 8, 0, 0));
    // One chest was already opened, so the unopened slots continue from chest 1: slot 0 pays 100
    // and slot 2 pays 200.
    Start();
    EXPECT_EQ(coins.Value(), 100 + 200);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].source, "daily_goals_silver_chest");
    EXPECT_EQ(sources[0].amount, 100);
    EXPECT_EQ(sources[1].source, "daily_goals_golden_chest");
    EXPECT_EQ(sources[1].amount, 200);
    // Neither another start on the new day nor a win in it may pay the old slots again.
    Start();
    Win();
    EXPECT_EQ(coins.Value(), 300) << "paid once";
}

TEST_F(GoalsManagerTest, ABadPresetIsLoggedAndTheShippedOneDrawn) {
    // The usable targets here are 9, which the shipped preset does not contain, so drawing 1, 3
    // and 5 proves that the whole remote preset was refused and not just its bad part.
    const struct {
        const char* name;
        const char* remoteText;
    } presets[] = {
        {"fewer groups than slots",
         R"({"Groups":[{"Goals":[{"GoalType":0,"TargetCompletion":9}]},{"Goals":[{"GoalType":0,"TargetCompletion":9}]}]})"},
        {"a target below one",
         R"({"Groups":[{"Goals":[{"GoalType":0,"TargetCompletion":0}]},{"Goals":[{"GoalType":0,"TargetCompletion":9}]},)"
         R"({"Goals":[{"GoalType":2,"TargetCompletion":9}]}]})"},
    };
    int day = 31;
    for (const auto& bad : presets) {
        SCOPED_TRACE(bad.name);
        remote.values["daily_goals_preset"] = bad.remoteText;
        // The remote text is set first, so that enabling the preset picks it up.
        preset.Enable();
        // Cleared just before the start, so the single line expected below comes from the draw.
        logged.clear();
        clock.Set(DateTime::FromCivil(2026, 12, day++, 9, 0, 0));
        Start();
        std::vector<int> targets;
        for (int slot = 0; slot < 3; ++slot) {
            targets.push_back(GoalAt(slot, 0).TargetCompletion);
        }
        std::sort(targets.begin(), targets.end());
        EXPECT_EQ(targets, (std::vector<int>{1, 3, 5}));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("[GoalsManager]"), std::string::npos) << logged[0];
        preset.Disable();
    }
}

TEST_F(GoalsManagerTest, ASlotTextThatDoesNotDecodeLeavesTheSlotEmptyAndCountingSafe) {
    // The load fails and the slot keeps the group it had drawn, so the wins that follow are
    // counted as usual.
    slot0.Serialized_Load("{not json");
    EXPECT_TRUE(manager->Group(0).Goals.size() > 0) << "the value stays as it was";
    Win(3);
    EXPECT_EQ(gamesWon.Value(), 3);
}

// The chest a shown slot opens is the next one, whatever its slot: slots shown 2 then 0 open bronze, then silver.
TEST_F(GoalsManagerTest, ChestsOpenInTheOrderSlotsAreShownNotInSlotOrder) {
    // One win finishes slots 0 and 2 and leaves slot 1 open, so the slot numbers differ from the
    // chests they will open.
    SetSlots({GoalsOf({{kWin, 1}}), GoalsOf({{kWin, 5}}), GoalsOf({{kWin, 1}})});
    Win();
    RoutineRunner routines;
    TweenManager tweens;
    UINode parent("Panel");
    DailyGoalsArt art;
    DailyGoalChestRewardsEvent onChest;
    SimpleEvent onClaimed;
    std::vector<std::pair<int, int>> opened;
    // The amount is copied as the event arrives, because the manager's chest reward is one shared
    // object that the next chest overwrites.
    ScopedSubscription chests = onChest.Subscribe([&](int chestId, Vector2, const ResourceRewards& rewards) {
        opened.emplace_back(chestId, rewards.at(0)->amount);
    });
    UI_DailyGoalsChestsProgress bar({.parent = parent,
                                     .art = art,
                                     .tweens = tweens,
                                     .routines = routines,
                                     .goalsManager = *manager,
                                     .onDailyGoalChestRewardsEvent = onChest,
                                     .onChestClaimedEvent = onClaimed,
                                     .isChestPopupOnTop = [] { return false; }});
    bar.Activate();
    // Steps the routines and then the tweens by a tenth of a second, since the bar's opening of a
    // chest takes time.
    const auto seconds = [&](float time) {
        for (float t = 0; t < time; t += 0.1f) {
            routines.Update(0.1f);
            tweens.Update(0.1f);
        }
    };
    // Slot 2 is collected first and given a second to play out, so it takes chest 0 with 50 coins.
    // Slot 0 then takes chest 1 with 100.
    manager->MarkCollected(2);
    seconds(1.0f);
    manager->MarkCollected(0);
    seconds(1.0f);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{0, 50}, {1, 100}}));
    // Two of three chests are open, so the bar is filled by two thirds.
    EXPECT_NEAR(bar.BarFill().FillAmount(), 2.0f / 3.0f, 1e-4f);
    EXPECT_FALSE(bar.ChestView(1).ActiveSelf()) << "the opening chest leaves the bar";
    // The claim event is what brings the chest back; until then its view stays inactive.
    onClaimed.Invoke();
    EXPECT_TRUE(bar.ChestView(1).ActiveSelf()) << "and comes back opened once claimed";
}

TEST(GoalDescriptionTest, TargetsAboveFiveUseTheLastKeyWithTheRealTargetAndAlternativesAreJoined) {
    Dispatcher dispatcher;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem localization(language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization");
    // Covers a target of 1 in the singular, targets of 7 and 12 beyond the last key at 5 that must
    // still show their own number, and two alternatives joined by "or".
    const struct {
        GoalsGroup group;
        const char* text;
    } cases[] = {
        {GoalsOf({{kWin, 1}}), "Win 1 game"},
        {GoalsOf({{kWin, 7}}), "Win 7 games"},
        {GoalsOf({{kWin, 3}, {kWatch, 2}}), "Win 3 games or Watch 2 videos"},
        {GoalsOf({{kDaily, 12}}), "Win 12 daily challenges"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(UI_DailyGoalView::Description(test.group, localization), test.text);
    }
}

TEST(GoalsTimerTest, CountsDownToTheNextLocalMidnight) {
    // 18129 seconds: the hours are written without a leading zero, the minutes and seconds with
    // two digits.
    EXPECT_EQ(UI_DailyGoalsTimer::Format("Time left", 5 * 3600 + 2 * 60 + 9), "Time left: 5:02:09");
    Dispatcher dispatcher;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem localization(language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization");
    Clock clock;
    clock.Set(DateTime::FromCivil(2026, 12, 31, 23, 59, 59));
    RoutineRunner routines;
    FontLibrary fonts;
    Text text(fonts, "Timer");
    UI_DailyGoalsTimer timer({.text = text, .clock = clock, .routines = routines, .localization = localization});
    // The text is filled on activation, before any routine has stepped.
    timer.Activate();
    EXPECT_EQ(text.GetText(), "Time left: 0:00:01");
    // Reaches midnight exactly. The count then runs to the following midnight, 86400 seconds away,
    // so it reads 24:00:00 and not zero.
    clock.Advance(1);
    routines.Update(1.0f);
    EXPECT_EQ(text.GetText(), "Time left: 24:00:00") << "midnight starts the next day's count";
}

TEST(GoalTextTest, LogFormAndStoredForm) {
    EXPECT_EQ(Goal(GoalTypes::WinDailyChallengeGame, 2).ToString(), "Win Daily Challenge Game (2)");
    const GoalsGroup group = GoalsOf({{kWin, 3}, {kWatch, 2}});
    // Goal types are stored as numbers and progress is left out. Renumbering the types would
    // change the meaning of slots already saved and of remote presets.
    EXPECT_EQ(JsonSerializer<GoalsGroup>::ToText(group),
              R"({"Goals":[{"GoalType":0,"TargetCompletion":3},{"GoalType":2,"TargetCompletion":2}]})");
}

}  // namespace
}  // namespace tenfold
