#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "GameSessionTest.h"
#include "app/NoTimedEvents.h"
#include "services/Utils.h"

namespace tenfold {
namespace {

// The day's goals are drawn at random from the preset, and one win finishes a slot of the shipped preset on only half
// of the days: a game that must meet the goals' chest has three groups to draw, of which one win finishes one.
constexpr const char* kGameOverOneWinGoals =
    R"({"daily_goals_preset": {"Groups": [{"Goals": [{"GoalType": 0, "TargetCompletion": 1}]},)"
    R"({"Goals": [{"GoalType": 0, "TargetCompletion": 2}]}, {"Goals": [{"GoalType": 0, "TargetCompletion": 3}]}]}})";

// A journey level that was lost, for the failed screen until the journeys exist.
struct FailedJourneyLevel : NoJourneysEvent {
    bool IsJourneyGame() const override { return true; }
};

// The end of a game and the game-over screen as a player meets them: the hints' moves made by hand until the
// last run is home, the win animation, the ceremony with its interstitial, then the next deal from the screen.
class GameOverPlayTest : public GameSessionTest {
protected:
    GameOverPlayTest() : GameSessionTest("gameover") {}

    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    // A new player's first deal is one of the easy ones, which the game's own hints win.
    void WinByHintsByHand() {
        PlayTheHintsByHand();
        ASSERT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 104);
    }
    std::string AnalyticsText() {
        std::ifstream file(folder / AnalyticsSink::FileName);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    Popup_GameOver& Screen() { return Game().GameOver().Popup(); }
    // While the banner plays and the interstitial shows, the panel and the comparison line under it wait above the
    // window, however tall it is.
    void ExpectThePanelOutOfSightUntilItComesDown(const std::string& size) {
        const UI_GameOver_AnimationsHandler& ceremony = Game().GameOver().Ceremony();
        ASSERT_TRUE(StepUntil([&] { return IsCurrent(Game().GameOver().PopupState()) && ceremony.Step() >= 1; }));
        const Canvas& canvas = driver->App().MainScene().UI();
        for (const UINode* node : {static_cast<const UINode*>(&Screen().MainArea()),
                                   static_cast<const UINode*>(&Screen().PercentText())}) {
            Vector2 corners[4];
            node->GetWorldCorners(corners);
            EXPECT_GE(std::min(corners[0].y, corners[1].y), canvas.RectSize().y) << node->Name() << " at " << size;
        }
    }
    void GiveTheDayOneWinGoals() { std::ofstream(folder / "remote_config_override.json") << kGameOverOneWinGoals; }
    bool IsCurrent(const UIStateBase& state) { return driver->App().UI().CurrentState() == &state; }
    // A journey level's failed screen over the game on the table, looked at and closed again.
    void ShowFailedScreen(const std::string& size) {
        FailedJourneyLevel failed;
        NoJigsawEvent noJigsaw;
        Application& app = driver->App();
        AudioData fireworks(app.Audio(), app.Routines(), std::string("fireworks"), std::vector<std::int16_t>{0}, 44100);
        AudioData sad(app.Audio(), app.Routines(), std::string("failed"), std::vector<std::int16_t>{0}, 44100);
        Popup_GameOver failedScreen(Popup_GameOver::Refs{
            .uiSystem = app.UI(),
            .tweens = app.Tweens(),
            .layer = app.PopupsLayer(),
            .fonts = app.Fonts(),
            .art = app.Art(),
            .localizationSystem = app.Localization(),
            .assets = app.Assets(),
            .random = app.Random(),
            .game = Game().GameOver().Game(),
            .journeysSystem = failed,
            .jigsawSystem = noJigsaw,
            .dailyChallengesManager = Game().Progression().DailyChallenges(),
            .xpManager = Game().Progression().Xp(),
            .statisticsManager = Game().Flow().Statistics(),
            .statsSuitVariable = Game().Flow().SettingsGameMode(),
            .coinsRewardVariable = Game().GameOver().CoinsRewardConfig(),
            .coins = Game().GameOver().Coins(),
            .rewardedAds = Game().Ads().DisplayHandler(),
            .isRewardedAdReady = [] { return true; },
            .fireworksAudioData = fireworks,
            .failedAudioData = sad,
        });
        failedScreen.Enable();
        failedScreen.State().Activate();
        driver->Step(60);
        EXPECT_TRUE(failedScreen.LoseText().ActiveInHierarchy());
        EXPECT_FALSE(failedScreen.CrownArea().ActiveInHierarchy());
        EXPECT_TRUE(failedScreen.ReplayJourneyButton().ActiveInHierarchy());
        EXPECT_TRUE(failedScreen.BackToJourneyMapButton().ActiveInHierarchy());
        EXPECT_FALSE(failedScreen.MultiplyCoinsButton().ActiveInHierarchy());
        EXPECT_EQ(failedScreen.PercentText().GetText(), "") << "no comparison for a game not won";
        driver->Screenshot(Output("game_over_failed_" + size + ".png"));
        driver->App().UI().OnBack();
        driver->Step(30);
    }
};

TEST_F(GameOverPlayTest, AWonGameShowsWhatThePlayerSawAndEarnedAndTheNewGameButtonDealsTheNext) {
    GiveTheDayOneWinGoals();
    StartAndWaitForBoard(Options());
    SoundRecorder& sounds = driver->App().Audio().StartRecording();
    std::map<std::string, int> paid;
    const ScopedSubscription coinsSources = driver->App().PlayerInventory().Coins().onSourceEvent.Subscribe(
        [&paid](const ResourceFlow& flow) { paid[flow.source] += flow.amount; });
    const int coinsBefore = driver->App().PlayerInventory().Coins().Value();
    WinByHintsByHand();
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(StepUntil([&] { return driver->App().UI().CurrentState() == &Game().GameOver().PopupState(); }, 900))
        << "after the win animation";
    // What the player saw last on the board's top bar.
    const TopBar& top = Game().Bars().Top();
    const std::string sawScore = top.ScoreText().GetText();
    const std::string sawMoves = top.MovesText().GetText();
    const std::string sawTime = top.TimeText().GetText();
    // Board taps do nothing while the ceremony holds the screen.
    EXPECT_TRUE(Game().ScreenLocked().Value());
    const int moves = Game().Flow().Moves().Value();
    driver->Tap({360, 900});
    driver->Step(5);
    EXPECT_EQ(Game().Flow().Moves().Value(), moves);

    // The coins counter comes up beside the screen while the experience flies, and goes with it.
    const UIStateBase& headerBar = Game().Rewards().HeaderBarCoins().State();
    ASSERT_TRUE(WatchGameOverCeremonyUntil([&] { return IsCurrent(headerBar); }));
    EXPECT_EQ(Game().GameOver().Ceremony().Step(), 4);
    driver->Step(10);
    driver->Screenshot(Output("game_over_xp_in_flight_720x1280.png"));
    // Its plus offers no coins while the ceremony holds the screen.
    driver->Tap(driver->PointOf(Game().Rewards().HeaderBarCoins().PlusButton()));
    driver->Step(30);
    EXPECT_FALSE(Game().Rewards().FreeCoins().IsOnTop());
    // After the experience and the stars, the day's goals open their chest over the screen.
    Popup_DailyGoals& goals = Game().Goals().GoalsPopup();
    ASSERT_TRUE(WatchGameOverCeremonyUntil([&] { return goals.IsOnTop(); })) << "the one-win goal's chest";
    EXPECT_FALSE(IsCurrent(headerBar));
    EXPECT_EQ(Game().GameOver().Ceremony().Step(), 8);
    // A slot still to finish offers its PLAY, which would leave the popup: not while the chest is to open.
    driver->Step(10);
    const Button* play = nullptr;
    for (int slot = 0; slot < 3 && !play; ++slot) {
        const Button& action = goals.GoalView(slot).Action().ThisButton();
        play = action.ActiveInHierarchy() ? &action : nullptr;
    }
    ASSERT_NE(play, nullptr) << "two of the day's slots need more wins";
    driver->Tap(driver->PointOf(*play));
    driver->Step(5);
    EXPECT_TRUE(goals.IsOnTop()) << "the goals stay until their chest has opened";

    WatchGameOverCeremony();
    EXPECT_FALSE(Game().ScreenLocked().Value()) << "free once the coins are in";
    const auto& stats = Screen().Stats();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0]->CurrentText().GetText(), sawScore) << "the score the player saw";
    EXPECT_EQ(stats[1]->CurrentText().GetText(), sawMoves);
    EXPECT_EQ(stats[2]->CurrentText().GetText(), sawTime);
    // A first win is the best of each, and the statistics store what was shown.
    const StatsData stored = Game().Flow().Statistics().CurrentStats().Value();
    EXPECT_EQ(std::to_string(stored.BestScore), sawScore);
    EXPECT_EQ(std::to_string(stored.FewestMoves), sawMoves);
    EXPECT_EQ(Utils::FormatTime(stored.ShortestTime), sawTime);
    EXPECT_EQ(stored.GamesWon, 1);
    EXPECT_EQ(stats[0]->BestText().GetText(), sawScore);
    EXPECT_EQ(stats[1]->BestText().GetText(), sawMoves);
    EXPECT_EQ(stats[2]->BestText().GetText(), sawTime);
    const std::string line = Screen().PercentText().GetText();
    EXPECT_EQ(line.rfind("You did better than ", 0), 0u) << line;
    EXPECT_NE(line.find("% of automatic players on this deal"), std::string::npos) << line;
    EXPECT_EQ(paid["game_over"], 20);
    EXPECT_EQ(paid["daily_goals_bronze_chest"], 50) << "the first slot finished opens the bronze chest";
    EXPECT_EQ(driver->App().PlayerInventory().Coins().Value() - coinsBefore, 20 + 50);
    EXPECT_EQ(Screen().CoinsText().GetText(), "x20");
    EXPECT_EQ(sounds.TimesPlayed("fireworks"), 1);
    EXPECT_EQ(sounds.TimesPlayed("failed"), 0);
    EXPECT_GT(Game().Progression().Xp().TotalXP(), 0) << "the win's experience is in";
    // The stars' row shows the chest's picture and the win's star arrived: the first of the first level's three.
    const StarsProgressView& stars = Game().StarChest().GameOverProgress();
    EXPECT_TRUE(stars.Chest().GetSprite().IsValid());
    EXPECT_EQ(stars.CountText().GetText(), "1/3");
    EXPECT_NEAR(stars.BarFill().FillAmount(), 1.0f / 3.0f, 1e-4f);
    driver->App().Analytics().Flush();
    EXPECT_NE(AnalyticsText().find(R"(["source","text","game_over"])"), std::string::npos);
    EXPECT_TRUE(Screen().NewGameButton().ActiveInHierarchy());
    driver->Screenshot(Output("game_over_won_by_hand_720x1280.png"));

    // The back key and a tap beside the buttons keep the screen: only its buttons lead on.
    driver->PressBack();
    driver->Tap({40, 640});
    driver->Step(30);
    EXPECT_EQ(driver->App().UI().CurrentState(), &Game().GameOver().PopupState());

    StartNextGameFromGameOver();
    EXPECT_FALSE(Game().Flow().Game().IsGameCompleted);
    EXPECT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 0);
    EXPECT_EQ(driver->App().UI().CurrentState(), &driver->App().GameState());
    const auto move = LegalSingleMove();
    ASSERT_TRUE(move);
    const std::size_t before = Game().Moves().CompletedMoves().size();
    driver->Tap(ScreenOf(*move->first));
    driver->Step(60);
    EXPECT_EQ(Game().Moves().CompletedMoves().size(), before + 1) << "the next deal takes moves";
}

TEST_F(GameOverPlayTest, DoublingTheCoinsWithARewardedAdvertPaysFortyMoreAndDealsTheNextGame) {
    StartAndWaitForBoard(Options());
    Game().Moves().Debug_CompleteGame();
    WatchGameOverCeremony();
    Resource& coins = driver->App().PlayerInventory().Coins();
    const int afterCeremony = coins.Value();
    ASSERT_TRUE(Screen().MultiplyCoinsButton().ActiveInHierarchy()) << "the house rewarded advert is ready";
    driver->Tap(driver->PointOf(Screen().MultiplyCoinsButton()));
    Popup_HouseRewardedAd& advert = Game().Ads().System().Rewarded().View();
    ASSERT_TRUE(StepUntil([&] { return advert.IsShown(); }, 30));
    driver->Step(static_cast<int>(Game().Ads().RewardedSeconds().Value() / HeadlessDriver::kFrameTime) + 10);
    driver->Tap(driver->PointOf(advert.CloseButton()));
    ASSERT_TRUE(StepUntil([&] { return !Game().Flow().Game().IsGameCompleted; }, 300)) << "on to the next deal";
    EXPECT_EQ(coins.Value() - afterCeremony, 40);
    driver->App().Analytics().Flush();
    const std::string reports = AnalyticsText();
    const auto plain = reports.find(R"(["source","text","game_over"])");
    const auto doubled = reports.find(R"(["source","text","game_over_multiplied"])");
    ASSERT_NE(plain, std::string::npos);
    ASSERT_NE(doubled, std::string::npos);
    EXPECT_LT(plain, doubled);
}

// A won daily challenge shows its day won over the ceremony, without the Play that would deal a game in the middle
// of it; the days go back by themselves and the ceremony goes on.
TEST_F(GameOverPlayTest, AWonDailyChallengeShowsItsDayWonWithoutPlayAndTheCeremonyGoesOn) {
    StartAndWaitForBoard(Options());
    Game().Progression().DailyChallenges().StartChallenge();
    driver->Step(30);
    ASSERT_EQ(driver->App().UI().CurrentState()->Name(), "Popup_Information") << "the deal in play is given up first";
    driver->Tap(driver->PointOf(driver->App().InformationPopupView().AcceptButtons()[0]->ThisButton()));
    SitOutAnyInterstitial();
    driver->Step(120);
    ASSERT_TRUE(Game().Progression().DailyChallenges().IsActive());
    Game().Moves().Debug_CompleteGame();

    Popup_DailyChallengeDays& days = Game().ProgressionViews().DailyChallengeDays();
    ASSERT_TRUE(WatchGameOverCeremonyUntil([&] { return days.IsOnTop(); })) << "after the experience";
    EXPECT_EQ(Game().GameOver().Ceremony().Step(), 6);
    driver->Step(15);
    EXPECT_TRUE(days.IsMarkedCompleted(driver->App().CalendarClock().LocalNow().Date()));
    EXPECT_FALSE(days.PlayButton().ActiveInHierarchy()) << "no deal starts in the middle of the ceremony";
    driver->Screenshot(Output("game_over_daily_won_720x1280.png"));
    driver->Tap(driver->PointOf(days.PlayButton()));
    driver->Step(5);
    EXPECT_TRUE(Game().Flow().Game().IsGameCompleted) << "a tap where Play was deals nothing";

    WatchGameOverCeremony();
    EXPECT_FALSE(days.IsShown()) << "the days went back by themselves";
    EXPECT_TRUE(days.PlayButton().ActiveSelf()) << "and have their Play again";
}

// The screens looked at: a won game, its goals' chest opening over it, and a failed journey level at two phone
// shapes.
TEST_F(GameOverPlayTest, TheWonAndFailedScreensAtTwoPhoneShapes) {
    for (auto [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        GiveTheDayOneWinGoals();
        StartAndWaitForBoard(Options(width, height));
        // The failed level's screen, as the journeys will open it over the game on the table.
        ShowFailedScreen(size);
        Game().Moves().Debug_CompleteGame();
        ExpectThePanelOutOfSightUntilItComesDown(size);
        Popup_DailyGoalChestOpening& chest = Game().Goals().ChestPopup();
        ASSERT_TRUE(WatchGameOverCeremonyUntil([&] { return chest.IsOnTop() && chest.RewardSlot().ActiveSelf(); }));
        driver->Step(15);
        EXPECT_TRUE(chest.CoinIcon().GetSprite().IsValid()) << "the coin's picture beside what the chest pays";
        driver->Screenshot(Output("game_over_goals_mid_chest_" + size + ".png"));
        WatchGameOverCeremony();
        driver->Step(30);
        driver->Screenshot(Output("game_over_won_" + size + ".png"));

        driver.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

}  // namespace
}  // namespace tenfold
