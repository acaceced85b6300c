/*
 * Presses each shortcut key on a live headless board and checks its effect against the game's own
 * counters. The fixture's constructor starts a session and waits for the board, so the tests begin
 * with a dealt game and read moves, stock, hints and the front UI state through small helpers.
 * Input reaches the game only when frames are stepped, so a Step follows the key presses before
 * anything is checked.
 */
#include "GameSessionTest.h"

namespace tenfold {
namespace {

class BoardKeysTest : public GameSessionTest {
protected:
    BoardKeysTest() : GameSessionTest("keys") { StartAndWaitForBoard(Options()); }

    void PlayOneMove() {
        auto legal = LegalSingleMove();
        // A failed assertion here leaves only this helper, not the calling test, so a test that
        // depends on the move has to check MovesMade() itself.
        ASSERT_TRUE(legal);
        driver->Tap(ScreenOf(*legal->first));
        driver->Step(60);
    }
    std::size_t MovesMade() { return Game().Moves().CompletedMoves().size(); }
    std::size_t InStock() { return Game().Cards().GetCardsInStock().size(); }
    bool BoardInFront() { return driver->App().UI().CurrentState() == &driver->App().GameState(); }
    Resource& Hints() { return driver->App().PlayerInventory().Hints(); }
};

TEST_F(BoardKeysTest, EachKeyDoesWhatItsButtonDoes) {
    PlayOneMove();
    ASSERT_EQ(MovesMade(), 1u);
    // Z without Ctrl is no shortcut.
    driver->PressKey(Key::Z);
    driver->Step(30);
    EXPECT_EQ(MovesMade(), 1u);
    driver->PressKey(Key::Z, true);
    driver->Step(60);
    EXPECT_EQ(MovesMade(), 0u) << "Ctrl+Z takes the move back";

    // Taken just before the key, since what counts is the difference: one deal removes ten cards
    // from the stock.
    const std::size_t stock = InStock();
    driver->PressKey(Key::Space);
    driver->Step(120);
    EXPECT_EQ(InStock(), stock - 10) << "Space deals from the stock";

    // Declared before the subscription whose callback refers to it; locals are destroyed in
    // reverse order, so the counter outlives the subscription.
    int hintsShown = 0;
    const ScopedSubscription counting =
        Game().HintUsed().Subscribe([&hintsShown](const Move&, bool, bool) { ++hintsShown; });
    const int hints = Hints().Value();
    ASSERT_GT(hints, 0);
    driver->PressKey(Key::H);
    driver->Step(2);
    EXPECT_EQ(hintsShown, 1);
    EXPECT_EQ(Hints().Value(), hints - 1) << "a hint from the key costs what the button's does";
}

TEST_F(BoardKeysTest, HWithNoHintsLeftOffersTheAdvertAsTheButtonDoes) {
    // An empty inventory is what turns H from showing a hint into offering the advert; the two
    // frames let the game take in the new value before the key comes.
    Hints().SetValue(0);
    driver->Step(2);
    int hintsShown = 0;
    const ScopedSubscription counting =
        Game().HintUsed().Subscribe([&hintsShown](const Move&, bool, bool) { ++hintsShown; });
    driver->PressKey(Key::H);
    driver->Step(2);
    Popup_HouseRewardedAd& ad = Game().Ads().System().Rewarded().View();
    ASSERT_TRUE(ad.IsShown());
    EXPECT_EQ(ad.CurrentPlacement(), UIButton_Hint::kAdPlacement);
    EXPECT_EQ(hintsShown, 0);
    // While the advert is in front, H does nothing more.
    driver->PressKey(Key::H);
    driver->Step(2);
    EXPECT_EQ(hintsShown, 0);
    EXPECT_EQ(Hints().Value(), 0);
}

TEST_F(BoardKeysTest, NAsksTheMenusConfirmationBeforeANewDeal) {
    PlayOneMove();
    driver->PressKey(Key::N);
    driver->Step(30);
    ASSERT_FALSE(BoardInFront()) << "a game in progress is not thrown away without asking";
    EXPECT_EQ(driver->App().InformationPopupView().TitleView().GetText(),
              driver->App().Localization().Localize("new_game_confirmation_title"));
    EXPECT_EQ(MovesMade(), 1u);
    // Back keeps the game.
    driver->PressBack();
    driver->Step(30);
    EXPECT_TRUE(BoardInFront());
    EXPECT_EQ(MovesMade(), 1u);

    // The question must come up again after a refusal, and this time it is accepted.
    driver->PressKey(Key::N);
    driver->Step(30);
    ASSERT_FALSE(BoardInFront());
    driver->Tap(driver->PointOf(driver->App().InformationPopupView().AcceptButtons().front()->ThisButton()));
    SitOutInterstitial();
    // Both conditions are needed, because the board's state can be in front before the new deal
    // has been laid out. The limit of 900 frames, fifteen seconds at sixty a second, keeps a deal
    // that never comes from hanging the test.
    for (int i = 0; i < 900 && !(BoardInFront() && Game().BoardInitialized().Value()); ++i) {
        driver->Step();
    }
    driver->Step(30);
    EXPECT_EQ(MovesMade(), 0u) << "continuing deals a new game";
}

TEST_F(BoardKeysTest, NoKeyButBackActsWhileAPopupIsInFront) {
    PlayOneMove();
    driver->Tap(driver->PointOf(Game().Bars().Top().Menu().ThisButton()));
    driver->Step(30);
    ASSERT_FALSE(BoardInFront());
    const std::size_t stock = InStock();
    const int hints = Hints().Value();
    // The first element fixes the list's type, so the others can be plain braces. The flag is
    // Ctrl: Z is sent with it, as Z alone does nothing even on a free board and would prove
    // nothing here.
    for (const auto& [key, command] : {std::pair{Key::Z, true}, {Key::H, false}, {Key::Space, false}, {Key::N, false}}) {
        driver->PressKey(key, command);
        driver->Step(30);
    }
    EXPECT_EQ(MovesMade(), 1u);
    EXPECT_EQ(InStock(), stock);
    EXPECT_EQ(Hints().Value(), hints);
    driver->PressBack();
    driver->Step(30);
    EXPECT_TRUE(BoardInFront());
}

TEST_F(BoardKeysTest, KeysWaitWhileTheDealHoldsTheBoard) {
    Game().NewGameStarted().Invoke();
    driver->Step(50);
    // The lock must still hold at this point of the deal; on a free board the unchanged stock
    // below would not be the lock's doing.
    ASSERT_TRUE(Game().ScreenLocked().Value());
    const std::size_t stock = InStock();
    driver->PressKey(Key::Space);
    driver->PressKey(Key::H);
    driver->Step(2);
    EXPECT_EQ(InStock(), stock);
}

}  // namespace
}  // namespace tenfold
