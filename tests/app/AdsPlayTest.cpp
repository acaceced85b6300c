/*
 * Plays the real game without a window, through taps, keys and counted frames, and checks what the
 * adverts do to the screen, the inventory and the written reports. Each test calls Start first,
 * since the other helpers reach the game through the driver that it creates. Player files and
 * reports lie in the fixture's folder, which outlives a driver, so a test that starts the game
 * again either reckons with what the last round left or empties the folder. Waits are given in
 * frames, sixty to a second.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The house adverts as a player meets them: the banner under the board, a rewarded advert for an empty power-up,
// and an interstitial before a new deal that throws a game away.
class AdsPlayTest : public GameSessionTest {
protected:
    AdsPlayTest() : GameSessionTest("ads") {}

    // Starts a game in the test's folder and returns with the board in play. The override file is
    // written before the driver is created, so that it is there when the game starts up. An ASSERT
    // that fails in here ends this helper but not the test that called it.
    void Start(int width = 720, int height = 1280, const std::string& remoteOverride = "",
               std::vector<std::string> systemLocales = {}) {
        if (!remoteOverride.empty()) {
            std::ofstream(folder / "remote_config_override.json") << remoteOverride;
        }
        HeadlessOptions options = Options(width, height);
        if (!systemLocales.empty()) {
            options.systemLocales = std::move(systemLocales);
        }
        driver = std::make_unique<HeadlessDriver>(options);
        // Waits at most 900 frames, 15 seconds of game time, so a board that does not come cannot
        // hang the test.
        for (int i = 0; i < 900 && !Game().BoardInitialized().Value(); ++i) {
            driver->Step();
            if (driver->HasGame() && Current() == &Game().Flow().LoadingState()) {
                ASSERT_FALSE(Ads().System().Banner().IsShowing()) << "no banner on the loading screen";
            }
        }
        driver->Step(30);
        // A new player's first deal opens the rules over the board: put away by the back key, as a player may.
        if (Game().Tutorial().RulesPopup().IsOnTop()) {
            driver->PressBack();
            driver->Step(30);
        }
    }
    AdsComposition& Ads() { return Game().Ads(); }
    Popup_HouseRewardedAd& Rewarded() { return Ads().System().Rewarded().View(); }
    Popup_HouseInterstitialAd& Interstitial() { return Ads().System().Interstitial().View(); }
    UIStateBase* Current() { return driver->App().UI().CurrentState(); }
    BottomBar& Bar() { return Game().Bars().Bottom(); }
    // The few frames after the tap let the game act on it before the test looks at the result.
    void TapOn(const UINode& node) {
        driver->Tap(driver->PointOf(node));
        driver->Step(3);
    }
    // The extra frame makes up for the fraction cut off by the cast, so the wait is not shorter
    // than asked: 2 seconds are 121 frames.
    void StepSeconds(float seconds) { driver->Step(static_cast<int>(seconds * 60.0f) + 1); }
    // Window points of a node's bottom and top edges (y grows downwards).
    std::pair<float, float> VerticalEdges(const UINode& node) {
        Vector2 corners[4];
        node.GetWorldCorners(corners);
        const Scene& scene = driver->App().MainScene();
        const float top = scene.UI().CanvasToScreen().Apply(corners[1]).y;
        const float bottom = scene.UI().CanvasToScreen().Apply(corners[0]).y;
        // The bottom comes first in the pair, and it is the larger number: edges at 1180 and 1280
        // give {1280, 1180}.
        return {std::max(top, bottom), std::min(top, bottom)};
    }
    // The texts on screen that spilled out of their boxes when last drawn.
    static void CollectSpilledTexts(const Node& node, std::vector<std::string>& found) {
        // An inactive node is skipped with everything under it, because its texts are not on
        // screen and what they remember of their last drawing does not count.
        if (!node.ActiveSelf()) {
            return;
        }
        if (const auto* text = dynamic_cast<const Text*>(&node);
            text && !text->GetText().empty() && text->OverflowedWhenDrawn()) {
            found.push_back(node.Name() + ": " + text->GetText());
        }
        for (const auto& child : node.Children()) {
            CollectSpilledTexts(*child, found);
        }
    }
    std::vector<std::string> SpilledTexts() {
        std::vector<std::string> found;
        CollectSpilledTexts(driver->App().MainScene().UI(), found);
        return found;
    }
    // How many reports of this name the game has written.
    int ReportsNamed(const std::string& name) {
        // Counts lines, one report to a line. The closing quote is part of the search, so a longer
        // name that merely begins with this one is not counted. If the file cannot be opened the
        // loop does not run and the count is 0.
        std::ifstream in(folder / AnalyticsSink::FileName);
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            count += line.find("\"name\":\"" + name + "\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Moves a card by a tap on it. The check is for a total of one, not for one more than before,
    // so this fits a deal on which no move has been made yet.
    void PlayOneMove() {
        const auto legal = LegalSingleMove();
        ASSERT_TRUE(legal);
        driver->Tap(ScreenOf(*legal->first));
        driver->Step(60);
        ASSERT_EQ(Game().Moves().CompletedMoves().size(), 1u);
    }
};

TEST_F(AdsPlayTest, AnEmptyPowerUpPaysThroughAHouseAdvertWatchedToTheEnd) {
    // With this setting on, the wild cards button offers an advert itself once none are left,
    // which the second half of the test relies on.
    Start(720, 1280, R"({"ad_for_wild_cards_directly": true})");
    Resource& hints = driver->App().PlayerInventory().Hints();
    Resource& wildCards = driver->App().PlayerInventory().WildCards();
    // Both counters are emptied so that the taps below have nothing to spend and lead to an
    // advert.
    hints.SetValue(0);
    wildCards.SetValue(0);
    driver->Step(3);

    TapOn(Bar().Hint().ThisButton());
    ASSERT_TRUE(Rewarded().IsShown());
    ASSERT_EQ(Current(), &Rewarded().State());
    EXPECT_EQ(Rewarded().CurrentPlacement(), UIButton_Hint::kAdPlacement);
    EXPECT_FALSE(Ads().System().Banner().IsShowing()) << "no banner over an advert";
    StepSeconds(2.0f);
    // The countdown tells the seconds left: 3 after a wait of 2, so the wait of 3 seconds further
    // down brings the advert to its end.
    EXPECT_EQ(Rewarded().CountdownView().GetText(),
              driver->App().Localization().Localize("house_ad_countdown", TextCase::AsIs, {"3"}));
    // The board under the advert takes no tap.
    TapOn(Bar().Undo().ThisButton());
    EXPECT_TRUE(Rewarded().IsShown());
    StepSeconds(3.0f);
    TapOn(Rewarded().CloseButton());
    driver->Step(3);
    EXPECT_FALSE(Rewarded().IsShown());
    EXPECT_EQ(hints.Value(), 3) << "the watched advert paid its hints";
    EXPECT_EQ(Current(), &driver->App().GameState());

    TapOn(Bar().WildCards().ThisButton());
    ASSERT_TRUE(Rewarded().IsShown());
    EXPECT_EQ(Rewarded().CurrentPlacement(), UIButton_WildCards::kPowerUpId);
    // One second is short of the advert's length, so closing it now must bring the player back to
    // the board with nothing gained.
    StepSeconds(1.0f);
    TapOn(Rewarded().CloseButton());
    driver->Step(3);
    EXPECT_EQ(Current(), &driver->App().GameState()) << "closed early: no wild cards";

    TapOn(Bar().WildCards().ThisButton());
    // Waits for the configured length, so this part holds for other lengths too.
    StepSeconds(static_cast<float>(Ads().RewardedSeconds().Value()));
    TapOn(Rewarded().CloseButton());
    driver->Step(10);
    // Unlike the hints, which were added to the counter, this advert leads straight on to choosing
    // the wild cards.
    EXPECT_EQ(Current(), &Game().Bars().WildCardsSelectionPopup().State()) << "the watched advert paid the use";
    // Three adverts were opened, and the one closed after a second must leave no report of this
    // name.
    EXPECT_EQ(ReportsNamed("ad_watched_rewarded"), 2) << "the two adverts that paid, not the one closed early";
}

TEST_F(AdsPlayTest, OfflineTheAdvertIsRefusedWithTheInternetMessage) {
    Start();
    driver->App().PlayerInventory().Hints().SetValue(0);
    // Switched on only after the board is up, so that the refusal comes from the tap on the empty
    // hint button and not from starting the game.
    Ads().DebugOffline().SetValue(true);
    driver->Step(3);
    TapOn(Bar().Hint().ThisButton());
    driver->Step(3);
    EXPECT_FALSE(Rewarded().IsShown());
    Popup_Information& message = driver->App().InformationPopupView();
    // Has to hold before going on, since the tap below is meant for this message's own button.
    ASSERT_EQ(Current(), &message.State());
    EXPECT_EQ(message.DescriptionView().GetText(), driver->App().Localization().Localize("ads_unavailable_internet"));
    TapOn(message.DeclineButtons().front()->ThisButton());
    driver->Step(30);
    EXPECT_EQ(Current(), &driver->App().GameState());
    // The refused advert pays nothing, so the counter stays as the test set it.
    EXPECT_EQ(driver->App().PlayerInventory().Hints().Value(), 0);
}

// The three house adverts at two phone shapes, looked at: the banner under the board's bar, the rewarded advert
// counting down, the interstitial with its cross.
TEST_F(AdsPlayTest, TheThreeHouseAdvertsOnTwoScreens) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        // The old game is gone before the next one starts in the same folder. The folder is kept,
        // so the second round finds the reports of the first.
        driver.reset();
        Start(width, height);
        BannerAdHandler& banner = Ads().System().Banner();
        ASSERT_TRUE(banner.IsShowing()) << "the banner shows on the board";
        const auto [bannerBottom, bannerTop] = VerticalEdges(banner.Strip());
        const auto [barBottom, barTop] = VerticalEdges(Bar().Root());
        EXPECT_NEAR(bannerBottom, float(height), 1.0f) << "along the bottom edge";
        // Window points grow downwards, so a bar standing above the banner has the smaller number;
        // one point is allowed for rounding.
        EXPECT_LE(barBottom, bannerTop + 1.0f) << "the bar stands on the banner, not under it";
        EXPECT_LT(barTop, barBottom);
        const auto* hintBox = dynamic_cast<const UINode*>(driver->App().ScreensLayer().Find("HintBox"));
        ASSERT_NE(hintBox, nullptr);
        EXPECT_LE(VerticalEdges(*hintBox).first, barTop) << "the hint's words stay over the bar";
        driver->Screenshot(Output("ads_banner_" + size + ".png"));

        driver->App().PlayerInventory().Hints().SetValue(0);
        driver->Step(3);
        TapOn(Bar().Hint().ThisButton());
        ASSERT_TRUE(Rewarded().IsShown());
        StepSeconds(2.0f);
        driver->Screenshot(Output("ads_rewarded_" + size + ".png"));
        // Closed after about two of its seconds, as this test needs the rewarded advert for its
        // picture and not for its hints.
        TapOn(Rewarded().CloseButton());
        driver->Step(10);

        // With a move made, the new deal gives up a game in play, which is what brings the
        // question and then the interstitial.
        PlayOneMove();
        driver->PressKey(Key::N);
        driver->Step(30);
        // Counted before the new deal is accepted, because the report is already expected while
        // the advert is still open. The comparison is with this number since the file may hold the
        // report of the round before.
        const int interstitialsReported = ReportsNamed("ad_watched_interstitial");
        TapOn(driver->App().InformationPopupView().AcceptButtons().front()->ThisButton());
        driver->Step(10);
        ASSERT_TRUE(Interstitial().IsShown()) << "a game thrown away for a new deal is a natural break";
        EXPECT_EQ(ReportsNamed("ad_watched_interstitial"), interstitialsReported + 1);
        EXPECT_EQ(Interstitial().CurrentPlacement(), "new_game_clicked");
        EXPECT_FALSE(banner.IsShowing());
        // The move made above is still there, so the old board has not been replaced while the
        // advert is open.
        EXPECT_EQ(Game().Moves().CompletedMoves().size(), 1u) << "the deal waits for the advert";
        driver->PressBack();
        EXPECT_TRUE(Interstitial().IsShown()) << "the back key waits for the cross";
        // The cross appears after this delay; until then the advert cannot be left, as the back
        // key has just shown.
        StepSeconds(Popup_HouseInterstitialAd::CloseDelay);
        ASSERT_TRUE(Interstitial().CloseButton().ActiveInHierarchy());
        driver->Screenshot(Output("ads_interstitial_" + size + ".png"));
        TapOn(Interstitial().CloseButton());
        driver->Step(120);
        EXPECT_FALSE(Interstitial().IsShown());
        // The second round depends on this as well: PlayOneMove expects a total of one, so the
        // board left behind must have no moves.
        EXPECT_TRUE(Game().Moves().CompletedMoves().empty()) << "the new deal came once the advert closed";
        // The banner needs its loading time again after the interstitial, so it is looked for once
        // that has passed.
        StepSeconds(AdsDisplayHandler::BannerLoadDelay);
        EXPECT_TRUE(banner.IsShowing()) << "and the banner with it";
    }
}

// German is the longest: every advert's text stays inside its box in every language.
TEST_F(AdsPlayTest, TheAdvertsReadInEveryLanguageWithinTheirBoxes) {
    for (const std::string language : {"de", "fr", "en"}) {
        SCOPED_TRACE(language);
        // The game is closed before its folder is emptied, so nothing it still writes can land in
        // the new one. Each language then begins as a new player, with no files from the language
        // before.
        driver.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Start(720, 1280, "", {language});
        // Without this check, a language that was not taken up would have its boxes tested with
        // another language's words.
        ASSERT_EQ(driver->App().Localization().CurrentLanguage(), language);
        ASSERT_TRUE(Ads().System().Banner().IsShowing());
        // Comparing with an empty list, and not just its size, makes a failure print the name and
        // words of each text that spilled.
        EXPECT_EQ(SpilledTexts(), std::vector<std::string>{}) << "the board with its banner";
        driver->App().PlayerInventory().Hints().SetValue(0);
        driver->Step(3);
        TapOn(Bar().Hint().ThisButton());
        ASSERT_TRUE(Rewarded().IsShown());
        // The full length is waited out so that the texts measured are those of the advert's end,
        // not of its countdown.
        StepSeconds(static_cast<float>(Ads().RewardedSeconds().Value()));
        driver->Screenshot(Output("ads_rewarded_end_" + language + ".png"));
        EXPECT_EQ(SpilledTexts(), std::vector<std::string>{}) << "the rewarded advert, paid";
        TapOn(Rewarded().CloseButton());
        driver->Step(10);
        PlayOneMove();
        driver->PressKey(Key::N);
        driver->Step(30);
        TapOn(driver->App().InformationPopupView().AcceptButtons().front()->ThisButton());
        // Waits until the cross is due, so the picture and the check take in the advert as it
        // looks when it can be closed.
        StepSeconds(Popup_HouseInterstitialAd::CloseDelay);
        ASSERT_TRUE(Interstitial().IsShown());
        driver->Screenshot(Output("ads_interstitial_" + language + ".png"));
        EXPECT_EQ(SpilledTexts(), std::vector<std::string>{}) << "the interstitial";
    }
}

}  // namespace
}  // namespace tenfold
