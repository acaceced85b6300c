/*
 * Exercises the experience rules: rolling points over levels along a curve, keeping the stored
 * target and player level in step, and pricing a win from the conditions that hold. The manager
 * works on variables the fixture owns, so tests prepare stored state by writing to them, and call
 * Start only when start-up behaviour matters. Changes written straight to a variable need a frame
 * before the manager reacts to them.
 */
#include <bit>

#include "ProgressionFixture.h"
#include "framework/ConfigurableVariables.h"
#include "progression/XpManager.h"

namespace tenfold {
namespace {

// A condition whose answer the test sets directly. The manager holds a pointer to it, so a change
// made after construction counts at the next query.
struct RuleFlag : Condition {
    bool value = false;
    bool IsValid() const override { return value; }
};

class XpManagerTest : public ProgressionFixture {
protected:
    // Every manager built here shares the fixture's variables, so two of them alive at once work
    // on the same level and points. With false, all eight conditions are null.
    XpManager MakeManager(bool withConditions) {
        const auto pick = [withConditions](const RuleFlag& flag) -> const Condition* {
            return withConditions ? &flag : nullptr;
        };
        return XpManager({
            .currentLevelVariable = level,
            .playerLevelVariable = playerLevel,
            .currentXpVariable = xp,
            .targetXpVariable = target,
            .xpNewLevelReachedVariable = newLevel,
            .xpLevelsVariable = curve,
            .xpRewardsDataVariable = rewards,
            .gameManager = gameManager,
            .isDailyChallengeCondition = pick(daily),
            .isFirstWinOfDayCondition = pick(first),
            .isSecondWinOfDayCondition = pick(second),
            .isWinWithinSecondsCondition = pick(withinSeconds),
            .isWinWithinMovesCondition = pick(withinMoves),
            .isFewestMoveWinOfDayCondition = pick(fewest),
            .isHighestScoreWinOfDayCondition = pick(highest),
            .isFastestWinOfDayCondition = pick(fastest),
            .onSystemsInitialized = onSystemsInitialized,
            .onGameInitializedEvent = onGameInitialized,
        });
    }
    // Kept out of the constructor so that a test can first plant stored values, such as an old or
    // damaged target, and then see what the start makes of them.
    void Start() {
        manager.OnEnable();
        onSystemsInitialized.Invoke();
        Frames(1);
    }

    IntVariable level{dispatcher, "xp_level", 0};
    IntVariable playerLevel{dispatcher, "player_level", 1};
    IntVariable xp{dispatcher, "xp_current", 0};
    IntVariable target{dispatcher, "xp_target", 0};
    BoolVariable newLevel{dispatcher, "xp_new_level_reached", false};
    RemoteConfigSourceStub remote;
    IntArrayVariable_Configurable curve{remote, dispatcher, "xp_levels", std::vector<std::int32_t>{10, 20, 30}};
    // Each price is a different power of two, so a sum names exactly the rules that paid: 37 could
    // only be 1 + 4 + 32.
    XpRewardsDataVariable_Configurable rewards{remote, dispatcher, "xp_rewards",
                                               XpRewardsData{.WinDeal = 1,
                                                             .WinDailyChallenge = 2,
                                                             .FirstWinOfDay = 4,
                                                             .SecondWinOfDay = 8,
                                                             .FewestMoveWinOfDay = 16,
                                                             .HighestScoreWinOfDay = 32,
                                                             .FastestWinOfDay = 64,
                                                             .WinWithinSeconds = 128,
                                                             .WinWithinMoves = 256}};
    RuleFlag daily, first, second, highest, fewest, fastest, withinSeconds, withinMoves;
    BoolEvent onGameInitialized;
    // Declared last because building it reads the variables, events and flags above, and members
    // are initialized in declaration order.
    XpManager manager = MakeManager(true);
};

TEST_F(XpManagerTest, PointsRollOverLevelsAlongTheCurve) {
    Start();
    EXPECT_EQ(target.Value(), 10) << "an uncomputed target is taken from the curve at the start";
    // The first level takes 10 and the second 20, so 35 points end on level 2 with 5 left and a
    // target of 30.
    manager.AddXp(35, false);
    EXPECT_EQ(level.Value(), 2);
    EXPECT_EQ(manager.DisplayLevel(), 3);
    EXPECT_EQ(playerLevel.Value(), 3);
    EXPECT_EQ(xp.Value(), 5);
    EXPECT_EQ(target.Value(), 30);
    EXPECT_TRUE(manager.IsNewLevelReached());
    // This is the target from before the addition, not that of the last level passed on the way,
    // which was 20.
    EXPECT_EQ(manager.PreviousTargetXp(), 10);
    EXPECT_EQ(manager.TotalXP(), 35);

    xp.SetValue(25);
    manager.AddXp(4, false);
    EXPECT_FALSE(manager.IsNewLevelReached()) << "the flag is assigned by each addition, not kept";
    EXPECT_EQ(xp.Value(), 29);
    EXPECT_FLOAT_EQ(manager.Completion(), 29.0f / 30.0f);

    // 29 + 100 = 129 points pay for four levels at 30 each, from level 2 to 6, with 9 left over.
    manager.AddXp(100, true);
    EXPECT_FALSE(manager.IsNewLevelReached()) << "a debug addition leaves the flag as it was";
    EXPECT_EQ(level.Value(), 6);
    EXPECT_EQ(xp.Value(), 9);
    EXPECT_EQ(manager.GetXpForLevel(7), 30) << "levels past the curve cost its last entry";
    // A level below zero is priced as the first entry.
    EXPECT_EQ(manager.GetXpForLevel(-2), 10);

    onGameInitialized.Invoke(false);
    newLevel.SetValue(true);
    onGameInitialized.Invoke(true);
    EXPECT_FALSE(newLevel.Value()) << "a dealt or restored game clears the flag";
}

TEST_F(XpManagerTest, AStoredTargetOutlivesAChangedCurveAndTheLevelsOfOthersFollow) {
    // No curve entry equals 60, so finding it after the start proves that the stored value was
    // kept.
    target.SetValue(60);
    playerLevel.SetValue(0);
    curve.SetValue({10, 20, 30});
    Start();
    EXPECT_EQ(target.Value(), 60) << "the level in progress keeps its target";
    EXPECT_EQ(playerLevel.Value(), 1) << "the player level is never below 1";
    // Exactly 60 points finish the level at its stored target; the next target then comes from the
    // curve's second entry.
    manager.AddXp(60, false);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(target.Value(), 20);

    level.SetValue(4);
    // The manager hears of a level written by someone else only when the variable notifies its
    // listeners, which takes a frame.
    Frames(1);
    EXPECT_EQ(playerLevel.Value(), 5) << "a level set elsewhere sets the player level";
    EXPECT_EQ(target.Value(), 30);
    // The argument is the displayed level, counted from 1, so 2 is stored as level 1.
    manager.SetLevel(2);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(playerLevel.Value(), 2);
    // The points are taken as a total from level 0, not added to the present level: 25 pays the
    // first 10 and leaves 15 on level 1.
    manager.SetXP(25, false);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(xp.Value(), 15);
    // One point short of the level's target of 20.
    manager.SetXpToAlmostNextLevel();
    EXPECT_EQ(xp.Value(), 19);
}

struct RuleCase {
    const char* name;
    bool daily, first, second, highest, fewest, fastest, withinSeconds, withinMoves;
    bool journey;
    int expected;  // the sum of the valid rules' prices, one bit per rule
};

TEST_F(XpManagerTest, AWinEarnsOneBaseRuleAtMostOneBestOfTheDayAndBothLimits) {
    using enum XpRewardType;
    // The flags follow the order of the fields in RuleCase. A daily challenge takes the base price
    // ahead of a first win, yet the first win still rules out any best-of-the-day price. Among
    // those, highest score comes before fewest moves, and fewest moves before fastest. The two
    // limits add to whatever else is earned, and a journey win earns nothing at all.
    const RuleCase cases[] = {
        {"an ordinary win", false, false, false, false, false, false, false, false, false, 1},
        {"the first win, also the best score", false, true, false, true, true, true, false, false, false, 4},
        {"the first win within both limits", false, true, false, false, false, false, true, true, false, 4 + 128 + 256},
        {"the second win", false, false, true, false, false, false, false, false, false, 8},
        {"highest score and fewest moves", false, false, false, true, true, false, false, false, false, 1 + 32},
        {"fewest moves and fastest", false, false, false, false, true, true, false, false, false, 1 + 16},
        {"fastest alone", false, false, false, false, false, true, false, false, false, 1 + 64},
        {"a daily challenge, best score", true, false, false, true, false, false, false, false, false, 2 + 32},
        {"a daily challenge as the first win", true, true, false, true, false, false, false, false, false, 2},
        {"a journey win", false, true, false, true, false, false, true, true, true, 0},
    };
    for (const auto& c : cases) {
        // Every flag is assigned on each pass, so nothing carries over from the previous row.
        daily.value = c.daily;
        first.value = c.first;
        second.value = c.second;
        highest.value = c.highest;
        fewest.value = c.fewest;
        fastest.value = c.fastest;
        withinSeconds.value = c.withinSeconds;
        withinMoves.value = c.withinMoves;
        gameType.SetValue(c.journey ? GameTypes::JourneysEvent : GameTypes::Regular);
        EXPECT_EQ(manager.GetXpRewardForCompletedLevel(), c.expected) << c.name;
        int valid = 0;
        for (int type = 0; type < XpRewardTypeCount; ++type) {
            valid += manager.IsXpRewardValid(static_cast<XpRewardType>(type)) ? 1 : 0;
        }
        // The number of set bits in the expected sum equals the number of rules that paid, so the
        // separate validity query has to agree with the total. For 4 + 128 + 256 that is three.
        EXPECT_EQ(valid, std::popcount(static_cast<unsigned>(c.expected))) << c.name;
    }
    // Values outside the enumeration are answered with false or a zero price.
    EXPECT_FALSE(manager.IsXpRewardValid(static_cast<XpRewardType>(9)));
    EXPECT_EQ(rewards.GetXpReward(static_cast<XpRewardType>(-1)), 0);
    EXPECT_EQ(rewards.GetXpReward(WinWithinMoves), 256);
}

TEST_F(XpManagerTest, AMissingConditionNeverApplies) {
    // The flags are raised to show that they have no effect on a manager that was given null in
    // their place.
    first.value = second.value = highest.value = withinMoves.value = true;
    XpManager bare = MakeManager(false);
    EXPECT_EQ(bare.GetXpRewardForCompletedLevel(), 1) << "only the ordinary win is left";
}

TEST_F(XpManagerTest, AnUnusableConfiguredCurveGivesWayToTheDefaultSoTheRollOverEnds) {
    // An empty curve has no entry to take a target from, and a level that costs zero or less would
    // let the roll-over go on without using up points.
    for (const char* bad : {"[]", "[60, 0, 100]", "[-5]"}) {
        logged.clear();
        remote.values["xp_levels"] = bad;
        curve.Enable();
        // Without this check the test could pass on the default curve alone, never having met the
        // bad one.
        ASSERT_NE(curve.Value(), curve.DefaultValue()) << "the configuration was taken: " << bad;
        level.SetValue(0);
        xp.SetValue(0);
        // With no target stored, the addition has to read the curve, which is where the bad
        // entries are found.
        target.SetValue(0);
        manager.AddXp(1000, false);
        EXPECT_EQ(curve.Value(), (std::vector<std::int32_t>{10, 20, 30}));
        // After 10 + 20 for the first two levels, 970 points remain; 970 / 30 = 32 further levels
        // give level 34.
        EXPECT_EQ(level.Value(), 2 + (1000 - 10 - 20) / 30);
        EXPECT_TRUE(Logged("[XpManager] the level curve xp_levels")) << bad;
    }
}

TEST_F(XpManagerTest, ADamagedStoredTargetIsTakenFromTheCurveAgain) {
    target.SetValue(-7);
    Start();
    EXPECT_EQ(target.Value(), 10);
    EXPECT_TRUE(Logged("[XpManager]"));
    // The repaired target of 10 is used up first, leaving 2 points on level 1.
    manager.AddXp(12, false);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(xp.Value(), 2);
}

}  // namespace
}  // namespace tenfold
