#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

constexpr std::int64_t kReviewDay = 24 * 60 * 60;

// The review request in the whole game: won games, days on the game's clock, and the rate popup answered by taps.
class ReviewRequestInPlayTest : public GameSessionTest {
protected:
    ReviewRequestInPlayTest() : GameSessionTest("review") {}

    UISystem& UI() { return driver->App().UI(); }
    Popup_Review& Review() { return Game().Settings().Review(); }
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    // Wins the game on the table and deals the next one from the game-over screen.
    void WinAndDealTheNext() {
        Game().Moves().Debug_CompleteGame();
        WatchGameOverCeremony();
        StartNextGameFromGameOver();
    }
};

TEST_F(ReviewRequestInPlayTest, TheRatePopupComesAfterTheThirdWinTwoDaysOnAndTakesAStarRating) {
    StartAndWaitForBoard(Options());
    AppReviewSystem& review = driver->App().AppReview();
    WinAndDealTheNext();
    WinAndDealTheNext();
    driver->App().CalendarClock().Advance(2 * kReviewDay);
    WinAndDealTheNext();
    ASSERT_EQ(Game().Flow().Statistics().TotalGamesWon(), 3);
    EXPECT_EQ(review.RequestCount(), 1) << "asked after the deal that follows the third win";
    ASSERT_EQ(UI().CurrentState(), &Review().State());
    EXPECT_FALSE(Review().SendButton().Interactable()) << "no rating chosen yet";
    driver->Screenshot(Output("review_request_720x1280.png"));

    driver->Tap(driver->PointOf(Review().Stars()[3]->ThisButton()));
    driver->Step(20);
    EXPECT_EQ(Review().SelectedStars(), 4);
    for (const auto& star : Review().Stars()) {
        EXPECT_EQ(star->IsFull(), star->StarIndex() <= 4) << "star " << star->StarIndex();
    }
    driver->Screenshot(Output("review_request_rated_720x1280.png"));
    driver->Tap(driver->PointOf(Review().SendButton()));
    ASSERT_TRUE(StepUntil([&] { return UI().CurrentState() == &driver->App().GameState(); }, 120));

    // The next deals within the season do not ask again.
    WinAndDealTheNext();
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(UI().CurrentState(), &driver->App().GameState());
}

TEST_F(ReviewRequestInPlayTest, AGameWithMovesRestoredAtStartIsNotInterrupted) {
    StartAndWaitForBoard(Options());
    for (int win = 0; win < 3; ++win) {
        WinAndDealTheNext();
    }
    ASSERT_EQ(driver->App().AppReview().RequestCount(), 0) << "all on the first day";
    const auto move = LegalSingleMove();
    ASSERT_TRUE(move);
    driver->Tap(ScreenOf(*move->first));
    driver->Step(60);
    ASSERT_GT(Game().Flow().Game().Moves(), 0);
    driver.reset();

    StartAndWaitForBoard(Options());
    driver->App().CalendarClock().Advance(3 * kReviewDay);
    // As the board asks once a deal is free to play, here for the restored one.
    driver->App().AppReview().AskForReview();
    driver->Step(30);
    EXPECT_EQ(driver->App().AppReview().RequestCount(), 0) << "a game with moves is going on";
    EXPECT_EQ(UI().CurrentState(), &driver->App().GameState());

    // Given up for a new deal, the pause before its first move is the moment.
    driver->PressKey(Key::N);
    driver->Step(30);
    auto& popup = driver->App().InformationPopupView();
    ASSERT_FALSE(popup.AcceptButtons().empty());
    driver->Tap(driver->PointOf(popup.AcceptButtons().front()->ThisButton()));
    SitOutAnyInterstitial();
    ASSERT_TRUE(StepUntil([&] { return UI().CurrentState() == &Review().State(); }));
    EXPECT_EQ(driver->App().AppReview().RequestCount(), 1);
    driver->PressBack();
    driver->Step(30);
    EXPECT_EQ(UI().CurrentState(), &driver->App().GameState()) << "the back key leaves it for later";
}

}  // namespace
}  // namespace tenfold
