#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "engine/Image.h"
#include "framework/ConfigurableVariables.h"
#include "progression/xp/UI_RewardXpCollection.h"
#include "progression/xp/XpProgressView.h"

namespace tenfold {
namespace {

struct XpScreen : UIBehaviour {
    XpScreen(UISystem& ui, UINode& root, UIStateBase& state) : UIBehaviour(ui, root, {&state}) {}
};

// The experience views on bare nodes over a real XpManager on the curve 10, 20, 30, shown and hidden with a
// popup state; the manager's variables tell their listeners a frame later, as in the game.
class XpViewsTest : public ProgressionFixture {
protected:
    XpViewsTest() {
        manager.OnEnable();
        onSystemsInitialized.Invoke();
        screen.Enable();
        Frames(1);
    }
    ~XpViewsTest() override { manager.OnDisable(); }

    void Show() { popup.Activate(); }
    void Hide() { ui.OnBack(); }
    void AddXp(int value) {
        manager.AddXp(value, false);
        Frames(1);
    }

    IntVariable level{dispatcher, "xp_level", 0};
    IntVariable playerLevel{dispatcher, "player_level", 1};
    IntVariable xp{dispatcher, "xp_current", 0};
    IntVariable target{dispatcher, "xp_target", 0};
    BoolVariable newLevel{dispatcher, "xp_new_level_reached", false};
    RemoteConfigSourceStub remote;
    IntArrayVariable_Configurable curve{remote, dispatcher, "xp_levels", std::vector<std::int32_t>{10, 20, 30}};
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
    BoolEvent onGameInitialized;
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
        .isFirstWinOfDayCondition = nullptr,
        .isSecondWinOfDayCondition = nullptr,
        .isWinWithinSecondsCondition = nullptr,
        .isWinWithinMovesCondition = nullptr,
        .isFewestMoveWinOfDayCondition = nullptr,
        .isHighestScoreWinOfDayCondition = nullptr,
        .isFastestWinOfDayCondition = nullptr,
        .onSystemsInitialized = onSystemsInitialized,
        .onGameInitializedEvent = onGameInitialized,
    }};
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
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f + 0.88f * 0.5f);
    AddXp(7);
    EXPECT_FLOAT_EQ(bar.Fill(), 1.0f) << "the level just filled shows full";
    EXPECT_EQ(manager.DisplayLevel(), 2);
    Hide();
    Show();
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f) << "shown again, the bar starts on the new level (2 of 20)";
    AddXp(10);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f + 0.88f * 0.6f);
    Hide();
    AddXp(4);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.12f + 0.88f * 0.6f) << "hidden, it no longer listens";
    Show();
    EXPECT_FLOAT_EQ(bar.Fill(), 0.8f);
}

TEST_F(XpViewsTest, CollectingXpFliesItAndEndsBeforeTellingTheWholeAmountArrived) {
    Vector3ActionActionFloatEvent onCollect;
    UI_RewardXpCollection collection(onCollect);
    std::vector<std::string> heard;
    const auto collect = [&] {
        collection.OnCollected({120, -40}, [&] { heard.push_back("done"); },
                               [&](float progress) { heard.push_back(std::to_string(progress).substr(0, 3)); });
    };

    collect();
    EXPECT_EQ(heard, (std::vector<std::string>{"done", "1.0"})) << "nothing flies it: collected at once";
    EXPECT_TRUE(Logged("[UI_RewardXpCollection]"));

    heard.clear();
    Vector2 from;
    std::function<void()> landed;
    const auto flight = onCollect.Subscribe(
        [&](Vector2 start, const std::function<void()>& onComplete, const std::function<void(float)>& onProgress) {
            from = start;
            landed = onComplete;
            onProgress(0.5f);
        });
    collect();
    EXPECT_EQ(from, (Vector2{120, -40}));
    EXPECT_EQ(heard, (std::vector<std::string>{"0.5"})) << "the flight tells its progress as it goes";
    landed();
    EXPECT_EQ(heard, (std::vector<std::string>{"0.5", "done", "1.0"}));
}

}  // namespace
}  // namespace tenfold
