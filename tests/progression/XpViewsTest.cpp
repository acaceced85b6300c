/*
 * Drives the experience bar, ring, reward lines and collection effect and checks what they
 * display. The first three sit on bare nodes owned by a screen tied to one popup state: opening
 * the popup shows them, going back hides them, and points added through the fixture reach them a
 * frame later. The ring's animation moves only when a test advances the tween manager. The
 * collection effect needs no screen and is tested through its event and callbacks alone.
 */
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "framework/ConfigurableVariables.h"
#include "progression/xp/UI_RewardXpCollection.h"
#include "progression/xp/XP_RewardView.h"
#include "progression/xp/XpProgressView.h"
#include "progression/xp/XpProgressViewCircled.h"

namespace tenfold {
namespace {

// Tests switch it by hand to decide which reward rule holds.
struct XpViewRule : Condition {
    bool value = false;
    bool IsValid() const override { return value; }
};

// A minimal owner for the views, active in the popup state alone, so showing and hiding that popup
// is what shows and hides them.
struct XpScreen : UIBehaviour {
    XpScreen(UISystem& ui, UINode& root, UIStateBase& state) : UIBehaviour(ui, root, {&state}) {}
};

// The experience views on bare nodes over a real XpManager on the curve 10, 20, 30, shown and hidden with a
// popup state; the manager's variables tell their listeners a frame later, as in the game.
class XpViewsTest : public ProgressionFixture {
protected:
    XpViewsTest() {
        // The manager is started before the screen is enabled, and the closing frame delivers the
        // resulting variable changes before any view exists.
        manager.OnEnable();
        onSystemsInitialized.Invoke();
        screen.Enable();
        Frames(1);
    }
    // The destructor body runs before the members are destroyed, so the manager is disabled while
    // the variables and events it refers to are still alive.
    ~XpViewsTest() override { manager.OnDisable(); }

    void Show() { popup.Activate(); }
    void Hide() { ui.OnBack(); }
    void AddXp(int value) {
        manager.AddXp(value, false);
        // Without this frame the views would still show the values from before the addition.
        Frames(1);
    }

    IntVariable level{dispatcher, "xp_level", 0};
    IntVariable playerLevel{dispatcher, "player_level", 1};
    IntVariable xp{dispatcher, "xp_current", 0};
    IntVariable target{dispatcher, "xp_target", 0};
    BoolVariable newLevel{dispatcher, "xp_new_level_reached", false};
    RemoteConfigSourceStub remote;
    IntArrayVariable_Configurable curve{remote, dispatcher, "xp_levels", std::vector<std::int32_t>{10, 20, 30}};
    // A zero price for the move limit lets a test tell a line hidden by its rule from one that is
    // merely worth nothing.
    XpRewardsDataVariable_Configurable rewards{
        remote, dispatcher, "xp_rewards",
        XpRewardsData{.WinDeal = 20,
                      .WinDailyChallenge = 40,
                      .FirstWinOfDay = 50,
                      .SecondWinOfDay = 30,
                      .FewestMoveWinOfDay = 10,
                      .HighestScoreWinOfDay = 15,
                      .FastestWinOfDay = 10,
                      .WinWithinSeconds = 10,
                      .WinWithinMoves = 0}};
    XpViewRule first, withinMoves;
    BoolEvent onGameInitialized;
    // A null condition never applies, so beyond the ordinary win only the first win and the move
    // limit can be made to hold here.
    XpManager manager{{
        .currentLevelVariable = level,
        .playerLevelVariable = playerLevel,
        .currentXpVariable = xp,
        .targetXpVariable = target,
        .xpNewLevelReachedVariable = newLevel,
        .xpLevelsVariable = curve,
        .xpRewardsDataVariable = rewards,
        .gameManager = gameManager,
        .isDailyChallengeCondition = nullptr,
        .isFirstWinOfDayCondition = &first,
        .isSecondWinOfDayCondition = nullptr,
        .isWinWithinSecondsCondition = nullptr,
        .isWinWithinMovesCondition = &withinMoves,
        .isFewestMoveWinOfDayCondition = nullptr,
        .isHighestScoreWinOfDayCondition = nullptr,
        .isFastestWinOfDayCondition = nullptr,
        .onSystemsInitialized = onSystemsInitialized,
        .onGameInitializedEvent = onGameInitialized,
    }};
    TweenManager tweens;
    FontLibrary fonts;
    UIStatePopup popup{ui, "Popup_GameOver"};
    UINode root{"Root"};
    XpScreen screen{ui, root, popup};
};

TEST_F(XpViewsTest, TheBarFollowsTheXpRunsFullOnALevelUpAndStartsTheNewLevelWhenShownAgain) {
    Image& fill = root.AddChild<Image>("Fill");
    XpProgressView bar({.owner = screen, .fillView = fill, .xpManager = manager});
    Show();
    EXPECT_FLOAT_EQ(bar.Fill(), XpProgressView::DefaultMinFillValue) << "an empty level never looks empty";
    AddXp(5);
    // While shown, the share of the level is spread over the range above the minimum: 5 of 10
    // gives 0.12 + 0.44 = 0.56.
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f + 0.88f * 0.5f);
    // 12 points finish the level of 10 and leave 2 of 20, but the bar stays full until it is shown
    // again.
    AddXp(7);
    EXPECT_FLOAT_EQ(bar.Fill(), 1.0f) << "the level just filled shows full";
    EXPECT_EQ(manager.DisplayLevel(), 2);
    Hide();
    Show();
    // On being shown, the bar takes the plain share with the minimum as a floor: 2 / 20 = 0.1 is
    // raised to 0.12, not spread over the range as a live change is.
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f) << "shown again, the bar starts on the new level (2 of 20)";
    AddXp(10);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f + 0.88f * 0.6f);
    Hide();
    AddXp(4);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f + 0.88f * 0.6f) << "hidden, it no longer listens";
    Show();
    // Now 16 of 20 points are held, and the plain share of 0.8 is above the floor, so it is used
    // as it is.
    EXPECT_FLOAT_EQ(bar.Fill(), 0.8f);
}

TEST_F(XpViewsTest, TheRingCountsTheLevelAndRunsFullOverTheFinishedTargetOnALevelUp) {
    Image& fill = root.AddChild<Image>("Ring");
    Text& count = root.AddChild<Text>(fonts, "Count");
    XpProgressViewCircled ring({.owner = screen,
                                .fillView = fill,
                                .textView = count,
                                .xpManager = manager,
                                .tweens = tweens,
                                .minFillValue = 0.1f,
                                .maxFillValue = 0.9f});
    manager.AddXp(4, false);
    manager.AddXp(0, false);
    Frames(1);
    Show();
    EXPECT_TRUE(count.ActiveSelf());
    EXPECT_EQ(count.GetText(), "4/10");
    // Being shown sets the fill at once, without a tween: 4 of 10 gives 0.1 + 0.32 = 0.42.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.1f + 0.8f * 0.4f);

    AddXp(8);
    EXPECT_EQ(count.GetText(), "10/10") << "the finished level's target over itself";
    // Halfway through, the fill must lie strictly between its old 0.42 and the full ring, which
    // proves that it is animated.
    tweens.Update(XpProgressViewCircled::FillDuration / 2);
    EXPECT_GT(fill.FillAmount(), 0.42f);
    EXPECT_LT(fill.FillAmount(), 1.0f);
    tweens.Update(XpProgressViewCircled::FillDuration);
    // A level-up runs to 1.0, beyond the configured maximum of 0.9 that ordinary progress is
    // scaled to.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);

    // The 2 points carried over plus 3 make 5 of 20, and this next addition is what moves the ring
    // on to the new level.
    AddXp(3);
    EXPECT_EQ(count.GetText(), "5/20");
    tweens.Update(XpProgressViewCircled::FillDuration);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.1f + 0.8f * 0.25f);

    Hide();
    // 5 + 20 = 25 finishes the level of 20 while the ring is hidden.
    AddXp(20);
    Show();
    EXPECT_FALSE(count.ActiveSelf()) << "shown over a filled level, the ring waits for the count";
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
    // The text starts at zero of the new target, although 5 points have already been carried over.
    EXPECT_EQ(count.GetText(), "0/30");
}

TEST_F(XpViewsTest, ARewardLineShowsOnlyWhileItsRuleHoldsWithThePointsItIsPricedAt) {
    struct Line {
        XpRewardType type;
        std::string contextString;
        bool shown;
        std::string text;
    };
    first.value = true;
    withinMoves.value = true;
    // The first win replaces the ordinary win, so the WinDeal line is hidden, though its text is
    // still filled in. The last row shows that the format string decides where the price goes.
    const std::vector<Line> lines = {
        {XpRewardType::FirstWinOfDay, "+{0}", true, "+50"},
        {XpRewardType::WinDeal, "+{0}", false, "+20"},
        {XpRewardType::WinWithinMoves, "+{0}", true, "+0"},
        {XpRewardType::FirstWinOfDay, "{0} XP", true, "50 XP"},
    };
    for (const Line& line : lines) {
        UINode& view = root.AddChild<UINode>("Line");
        Text& value = view.AddChild<Text>(fonts, "Value");
        UINode& icon = view.AddChild<UINode>("Icon");
        XP_RewardView reward({.owner = screen,
                              .view = view,
                              .rewardValueView = value,
                              .xpIconView = icon,
                              .xpManager = manager,
                              .tweens = tweens,
                              .xpRewardType = line.type,
                              .contextString = line.contextString});
        // The popup opens after the line is built, so the line gets its visibility and text from
        // the screen being shown.
        Show();
        EXPECT_EQ(view.ActiveSelf(), line.shown) << line.text;
        EXPECT_EQ(reward.IsVisible(), line.shown) << line.text;
        EXPECT_EQ(value.GetText(), line.text);
        EXPECT_EQ(&reward.XpIconView(), &icon);
        Hide();
    }
}

TEST_F(XpViewsTest, CollectingXpFliesItAndEndsBeforeTellingTheWholeAmountArrived) {
    Vector3ActionActionFloatEvent onCollect;
    UI_RewardXpCollection collection(onCollect);
    std::vector<std::string> heard;
    const auto collect = [&] {
        // Both callbacks write to one list, so their order can be compared. Progress is cut to
        // three characters, turning 1.000000 into 1.0.
        collection.OnCollected({120, -40}, [&] { heard.push_back("done"); },
                               [&](float progress) { heard.push_back(std::to_string(progress).substr(0, 3)); });
    };

    // Nobody is subscribed yet, so completion and the full progress must both be reported before
    // the call returns.
    collect();
    EXPECT_EQ(heard, (std::vector<std::string>{"done", "1.0"})) << "nothing flies it: collected at once";
    EXPECT_TRUE(Logged("[UI_RewardXpCollection]"));

    heard.clear();
    Vector2 from;
    std::function<void()> landed;
    const auto flight = onCollect.Subscribe(
        [&](Vector2 start, const std::function<void()>& onComplete, const std::function<void(float)>& onProgress) {
            from = start;
            // The completion is stored rather than called, so the test chooses the moment of
            // landing and can look at the list while the flight is under way.
            landed = onComplete;
            onProgress(0.5f);
        });
    collect();
    EXPECT_EQ(from, (Vector2{120, -40}));
    EXPECT_EQ(heard, (std::vector<std::string>{"0.5"})) << "the flight tells its progress as it goes";
    // Completion is heard before the final progress of 1.0, the same order as when nothing flies.
    landed();
    EXPECT_EQ(heard, (std::vector<std::string>{"0.5", "done", "1.0"}));
}

}  // namespace
}  // namespace tenfold
