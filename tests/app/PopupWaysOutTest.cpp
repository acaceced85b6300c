#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// Every popup leads somewhere: however a player closes it, the board is in front again and takes their moves.
class PopupWaysOutTest : public GameSessionTest {
protected:
    PopupWaysOutTest() : GameSessionTest("ways-out") { StartAndWaitForBoard(Options()); }

    enum class Way { Cross, BackKey, TapBeside };

    // Closes the popup on top the given way; `cross` is its close button.
    void Close(const Button& cross, Way way) {
        switch (way) {
            case Way::Cross:
                driver->Tap(driver->PointOf(cross));
                break;
            case Way::BackKey:
                driver->PressBack();
                break;
            case Way::TapBeside:
                driver->Tap({40.0f, 40.0f});
                break;
        }
        driver->Step(60);
    }
    // The condition is tested before each frame and once more on return: one that already holds
    // costs no frame, and one that comes true in the last frame still counts. `done` may therefore
    // run again after it has held, so it must not change anything.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    // The board is in front and a move made by a tap is taken.
    void ExpectTheBoardTakesAMove(const std::string& after) {
        ASSERT_TRUE(StepUntil([&] {
            return driver->App().UI().CurrentState() == &driver->App().GameState() && !Game().Inputs().IsInputsLocked();
        })) << after;
        const auto move = LegalSingleMove();
        ASSERT_TRUE(move) << after;
        // Measured against its own start, since the menu test plays six moves in one game: a
        // history of 4 must become 5.
        const std::size_t before = Game().Moves().CompletedMoves().size();
        driver->Tap(ScreenOf(*move->first));
        driver->Step(60);
        EXPECT_EQ(Game().Moves().CompletedMoves().size(), before + 1) << after;
    }
    std::string Title() { return driver->App().InformationPopupView().TitleView().GetText(); }
};

// The game-over screen has no cross: the back key and a tap beside its buttons keep it, so a finished game never
// leaves an empty table with no way on; its new game button deals the next game.
TEST_F(PopupWaysOutTest, TheGameOverScreenLeadsOnOnlyByItsButtons) {
    for (int game = 0; game < 2; ++game) {
        const std::string name = "game " + std::to_string(game);
        Game().Moves().Debug_CompleteGame();
        WatchGameOverCeremony();
        driver->PressBack();
        driver->Step(30);
        driver->Tap({20, 20});
        driver->Step(30);
        ASSERT_EQ(driver->App().UI().CurrentState(), &Game().GameOver().PopupState()) << name;
        StartNextGameFromGameOver();
        EXPECT_FALSE(Game().Flow().Game().IsGameCompleted) << name;
        EXPECT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 0) << name << ": a new deal";
        ExpectTheBoardTakesAMove(name);
    }
}

// The menu covers the whole screen, so there is nothing beside it to tap: its cross and the back key close it. The
// statistics opened from it close back onto it.
TEST_F(PopupWaysOutTest, TheMenuAndTheStatisticsClosedAnyWayGiveTheBoardBack) {
    Popup_MainMenu& menu = Game().Menu().MainMenu();
    for (Way way : {Way::Cross, Way::BackKey}) {
        const std::string name = "way " + std::to_string(static_cast<int>(way));
        driver->Tap(driver->PointOf(Game().Bars().Top().Menu().ThisButton()));
        driver->Step(30);
        ASSERT_EQ(driver->App().UI().CurrentState(), &menu.State()) << name;
        Close(menu.CloseButton(), way);
        ExpectTheBoardTakesAMove("menu, " + name);
    }
    for (Way way : {Way::Cross, Way::BackKey, Way::TapBeside}) {
        const std::string name = "way " + std::to_string(static_cast<int>(way));
        driver->Tap(driver->PointOf(Game().Bars().Top().Menu().ThisButton()));
        driver->Step(30);
        driver->Tap(driver->PointOf(menu.StatisticsButton()));
        driver->Step(30);
        ASSERT_EQ(driver->App().UI().CurrentState(), &Game().StatsState()) << name;
        Close(Game().Stats().CloseButton(), way);
        ASSERT_EQ(driver->App().UI().CurrentState(), &menu.State()) << name;
        Close(menu.CloseButton(), Way::BackKey);
        ExpectTheBoardTakesAMove("statistics, " + name);
    }
}

TEST_F(PopupWaysOutTest, TheNoMovesOfferClosedAnyWayGivesTheBoardBack) {
    for (Way way : {Way::Cross, Way::BackKey, Way::TapBeside}) {
        const std::string name = "way " + std::to_string(static_cast<int>(way));
        Game().Bars().NoMovesPopup().Open();
        driver->Step(30);
        ASSERT_EQ(driver->App().UI().CurrentState(), &Game().Bars().NoMovesPopup().State()) << name;
        Close(Game().Bars().NoMovesPopup().CloseButton(), way);
        ExpectTheBoardTakesAMove("no moves, " + name);
    }
}

TEST_F(PopupWaysOutTest, TheAdFreeRewardClosedAnyWayGivesTheBoardBack) {
    Popup_NoAdsReward& reward = Game().Ads().NoAdsRewardPopup();
    for (Way way : {Way::Cross, Way::BackKey, Way::TapBeside}) {
        const std::string name = "way " + std::to_string(static_cast<int>(way));
        // A week, as a reward gives it.
        Game().Ads().DaysWithNoAdsAwarded().Invoke(7);
        driver->Step(30);
        ASSERT_EQ(driver->App().UI().CurrentState(), &reward.State()) << name;
        EXPECT_EQ(reward.AmountText().GetText(), "+1 " + driver->App().Localization().Localize("week")) << name;
        Close(reward.CloseButton(), way);
        ExpectTheBoardTakesAMove("ad-free reward, " + name);
    }
}

// The wild cards are paid for once offered, so neither the back key nor a tap beside drops them; placing each of
// them is the way out.
TEST_F(PopupWaysOutTest, TheWildCardsOfferKeepsItsCardsUntilEachIsPlacedThenGivesTheBoardBack) {
    ASSERT_TRUE(Game().Moves().CouldUseWildCards());
    driver->Tap(driver->PointOf(Game().Bars().Bottom().WildCards().ThisButton()));
    Popup_WildCardsSelection& offer = Game().Bars().WildCardsSelectionPopup();
    ASSERT_EQ(driver->App().UI().CurrentState(), &offer.State());
    driver->Step(180);
    driver->PressBack();
    driver->Step(30);
    driver->Tap({40.0f, 40.0f});
    driver->Step(30);
    ASSERT_EQ(driver->App().UI().CurrentState(), &offer.State()) << "still waiting for the cards to be placed";
    const auto chosen = Game().WildCardsMovesData().Value();
    for (const auto& [column, card] : chosen) {
        driver->Tap(driver->PointOf(offer.Flare(column)));
        driver->Step(60);
    }
    ExpectTheBoardTakesAMove("wild cards placed");
}

}  // namespace
}  // namespace tenfold
