/*
 * Runs the whole game headless and checks the rules popup: that the first deal opens it by itself,
 * that taps page through it to the start, that its count of showings carries over to the next run,
 * and that its texts fit their boxes. The tests start through StartUntilDealt, which fills the
 * shared driver; taps, steps and lookups then go through that driver. The player's folder outlives
 * a driver, so a second start on it is the same player, while an emptied folder makes a new one.
 * LookAtEveryPage needs the latter to be called twice in one test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameSessionTest.h"
#include "engine/Text.h"

namespace tenfold {
namespace {

// The rules as a new player meets them: over the first deal, paged with taps, and again as the menu opens them.
class TutorialTest : public GameSessionTest {
protected:
    TutorialTest() : GameSessionTest("tutorial") {}

    // Looked up afresh at each use, because a test may drop the driver and start another; a
    // reference kept from the earlier run would point into a game that is gone.
    Popup_GameRules& Rules() { return Game().Tutorial().RulesPopup(); }

    // A start on the test's player folder, stepped until the first deal is laid out and a moment more.
    void StartUntilDealt(const HeadlessOptions& options) {
        driver = std::make_unique<HeadlessDriver>(options);
        // The wait ends as soon as the board is laid out. After 900 steps it gives up without a
        // failure of its own, so it is up to the caller's next assertion to notice.
        for (int i = 0; i < 900 && !Game().BoardInitialized().Value(); ++i) {
            driver->Step();
        }
        driver->Step(30);
    }
    void LookAtEveryPage(const std::string& language, int width, int height);
    void TapAndSettle(const UINode& node) {
        ASSERT_TRUE(node.ActiveInHierarchy()) << node.Name() << " is there to tap";
        driver->Tap(driver->PointOf(node));
        driver->Step(30);
    }
    // The shown texts under a node that spilled out of their boxes when last drawn.
    static std::vector<std::string> Overflowing(const Node& node) {
        std::vector<std::string> found;
        if (!node.ActiveSelf()) {
            return found;
        }
        // The flag tells of the last draw, so the page has to be drawn before this is asked. A
        // text with alpha 0 is passed over, but its children are still searched below.
        if (const auto* text = dynamic_cast<const Text*>(&node);
            text && !text->GetText().empty() && text->GetColor().a > 0.0f && text->OverflowedWhenDrawn()) {
            found.push_back(node.Name() + ": \"" + text->GetText() + "\"");
        }
        for (const auto& child : node.Children()) {
            for (std::string& more : Overflowing(*child)) {
                found.push_back(std::move(more));
            }
        }
        return found;
    }
    std::string Localized(const std::string& key, TextCase textCase = TextCase::AsIs) {
        return driver->App().Localization().Localize(key, textCase);
    }
};

TEST_F(TutorialTest, ANewPlayersFirstDealOpensTheRulesWhichTapsPageThroughToTheStart) {
    StartUntilDealt(Options());
    ASSERT_TRUE(Rules().IsOnTop()) << "the first deal of a first start opens the rules";
    EXPECT_EQ(Game().Tutorial().TutorialShownAmount().Value(), 1);
    EXPECT_TRUE(Game().Tutorial().TutorialOpenedByItself().Value());
    EXPECT_TRUE(Rules().Board().IsAnimating());
    const int pages = Rules().TotalSlides();
    ASSERT_EQ(pages, 6) << "five slides and the page on power-ups, points and undo";

    // Page 0 expects "1/6", a bar at one sixth and no way back; page 5 expects "6/6", a full bar
    // and no way on.
    for (int page = 0; page < pages; ++page) {
        EXPECT_EQ(Rules().Slide(), page);
        EXPECT_EQ(Rules().ProgressText().GetText(), std::to_string(page + 1) + "/6");
        EXPECT_FLOAT_EQ(Rules().ProgressBar().FillAmount(), float(page + 1) / 6.0f);
        EXPECT_EQ(Rules().PreviousSlideButton().ActiveSelf(), page > 0) << page;
        const bool last = page == pages - 1;
        EXPECT_EQ(Rules().NextSlideButton().ActiveSelf(), !last) << page;
        EXPECT_EQ(Rules().SkipText().GetText(), Localized(last ? "start" : "skip", TextCase::Upper)) << page;
        EXPECT_EQ(Rules().Board().Root().ActiveInHierarchy(), !last) << page;
        EXPECT_EQ(Rules().PowerUpsPage().Root().ActiveInHierarchy(), last) << page;
        if (!last) {
            EXPECT_EQ(Rules().Description().GetText(), Localized("tutorial_description_page_" + std::to_string(page)));
            TapAndSettle(Rules().NextSlideButton());
        }
    }
    EXPECT_EQ(Rules().Description().GetText(), Localized("tutorial_description_power_ups"));
    // The literal pins the English word, where the loop compared the button with a lookup of the
    // same key.
    EXPECT_EQ(Rules().SkipText().GetText(), "START");

    TapAndSettle(Rules().PreviousSlideButton());
    EXPECT_EQ(Rules().Slide(), pages - 2);
    EXPECT_TRUE(Rules().Board().IsAnimating()) << "the last slide plays again";
    TapAndSettle(Rules().NextSlideButton());
    TapAndSettle(Rules().SkipButton());
    EXPECT_FALSE(Rules().IsShown());
    EXPECT_EQ(driver->App().UI().CurrentState(), &driver->App().GameState());
    driver->Step(60);
    EXPECT_FALSE(Rules().Board().IsAnimating()) << "the board stops once the rules are away";
    EXPECT_FALSE(Game().Inputs().CardInteractionsBlocked()) << "the board takes the player's cards again";

    // Every slide shown, the one shown again and the closing, as the reports hold them.
    std::ifstream reports(folder / "analytics.jsonl");
    int slidesShown = 0;
    int closings = 0;
    for (std::string line; std::getline(reports, line);) {
        // The closing quote and comma after the name keep the tutorial_close lines out of this
        // count. A match adds 1, as true converts to int.
        slidesShown += line.find(R"("name":"tutorial",)") != std::string::npos;
        closings += line.find(R"("name":"tutorial_close")") != std::string::npos;
    }
    // Six pages on the way through, then slide 4 on the step back and page 5 on the step forward
    // again: 8.
    EXPECT_EQ(slidesShown, pages + 2);
    EXPECT_EQ(closings, 1);
}

TEST_F(TutorialTest, TheRulesOpenByThemselvesOnceInAPlayersLifeAndTheMenuOpensThemAgainAtTheFirstSlide) {
    StartUntilDealt(Options());
    ASSERT_TRUE(Rules().IsOnTop());
    TapAndSettle(Rules().NextSlideButton());
    TapAndSettle(Rules().CloseButton());
    ASSERT_FALSE(Rules().IsShown());

    bool dealing = false;
    // BoardInitialized may still hold true from the first deal, so the wait below also needs word
    // that a new game has started. The subscription therefore has to come before StartGame.
    const ScopedSubscription watchingDeal = Game().NewGameStarted().Subscribe([&] { dealing = true; });
    Game().Flow().Game().StartGame(true, GameTypes::Regular, "new_game_clicked");
    driver->Step(30);
    if (driver->App().InformationPopupView().IsShown()) {
        TapAndSettle(driver->App().InformationPopupView().AcceptButtons().front()->ThisButton());
    }
    SitOutAnyInterstitial();
    for (int i = 0; i < 600 && !(dealing && Game().BoardInitialized().Value()); ++i) {
        driver->Step();
    }
    ASSERT_TRUE(dealing && Game().BoardInitialized().Value()) << "the second deal is laid out";
    driver->Step(60);
    EXPECT_EQ(Game().Flow().TotalGamesPlayed().Value(), 1) << "still the first game: nothing was played";
    EXPECT_FALSE(Rules().IsShown()) << "a second deal does not open the rules again";
    // The first run has to end before another opens the same folder. The folder is kept, so the
    // count of 1 is carried over.
    driver.reset();

    StartUntilDealt(Options());
    EXPECT_FALSE(Rules().IsShown()) << "nor does the first deal of the next run";
    EXPECT_EQ(Game().Tutorial().TutorialShownAmount().Value(), 1);

    // As the menu's entry does.
    Rules().Open();
    driver->Step(30);
    ASSERT_TRUE(Rules().IsOnTop());
    EXPECT_EQ(Rules().Slide(), 0);
    EXPECT_EQ(Rules().ProgressText().GetText(), "1/6");
    EXPECT_EQ(Game().Tutorial().TutorialShownAmount().Value(), 2);
    driver->PressBack();
    driver->Step(30);
    EXPECT_FALSE(Rules().IsShown()) << "the back key closes the rules";
}

// Each slide a moment into its play and the page on power-ups, in a language at a window size; no text of the rules
// spills out of its box.
void TutorialTest::LookAtEveryPage(const std::string& language, int width, int height) {
    HeadlessOptions options = Options(width, height);
    options.systemLocales = {language};
    StartUntilDealt(options);
    ASSERT_TRUE(Rules().IsOnTop());
    const std::string suffix =
        (language == "en" ? "" : "_" + language) + "_" + std::to_string(width) + "x" + std::to_string(height);
    for (int page = 0; page < Rules().TotalSlides(); ++page) {
        driver->Step(60);
        EXPECT_TRUE(driver->Screenshot(Output("tutorial_" + std::to_string(page) + suffix + ".png")));
        // Comparing with an empty list, rather than asking whether the result is empty, makes a
        // failure print the name and wording of each text that spilled.
        EXPECT_EQ(Overflowing(Rules().Root()), std::vector<std::string>{}) << "page " << page << suffix;
        if (page + 1 < Rules().TotalSlides()) {
            TapAndSettle(Rules().NextSlideButton());
        }
    }
    // The driver goes before the folder it ran on is removed. The next call then starts as a new
    // player, without whom the rules would not open by themselves and the check at the top would
    // fail.
    driver.reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

TEST_F(TutorialTest, ScreenshotsOfEverySlideAndThePowerUpsPage) {
    LookAtEveryPage("en", 720, 1280);
    LookAtEveryPage("en", 1080, 2400);
}

// German runs longest; the texts are laid out in the same units at every width, so one phone's shape tells.
TEST_F(TutorialTest, TheRulesFitTheirBoxesInGermanAndFrench) {
    LookAtEveryPage("de", 720, 1280);
    LookAtEveryPage("fr", 720, 1280);
}

}  // namespace
}  // namespace tenfold
