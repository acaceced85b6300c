/*
 * Covers the help the game offers without being asked, together with the completion display on the
 * top bar. The fixture turns off paid hints before launch and counts hints that come by
 * themselves, so the tests can measure the idle period in frames and see that an open popup holds
 * it back. The hand is followed from its first showing through a touch, a move and a popup to the
 * point where it stays away. The last test compares the ring and its percentage with the cards in
 * the foundations.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The sounds go to SDL's dummy driver, which opens without a device, and so to the recorder.
const bool kDummyAudio = (setenv("SDL_AUDIODRIVER", "dummy", 0), true);

// The game in a hidden window with hints that cost nothing, so they may show by themselves, driven as a player would.
class HintPresentationTest : public GameSessionTest {
protected:
    HintPresentationTest() : GameSessionTest("hints") {
        // Has to be in the player folder before the next line launches the game.
        std::ofstream(folder / "remote_config_override.json") << R"({"hints_rewarded_ads_active": false})";
        StartAndWaitForBoard(Options());
        subscriptions.push_back(Game().HintUsed().Subscribe(
            [this](const Move&, bool, bool isAutoHint) { autoHints += isAutoHint ? 1 : 0; }));
    }

    // Turns seconds into frames at 60 a second, rounded to the nearest: 1.8 gives 108 and 0.4
    // gives 24.
    void Wait(float seconds) { driver->Step(int(seconds * 60.0f + 0.5f)); }
    void Tap(const UINode& node) { driver->Tap(driver->PointOf(node)); }
    UI_HintHandView& Hand() { return Game().Bars().BoardHand().Hand(); }
    void Screenshot(const std::string& name) { driver->Screenshot(Output(name + ".png")); }

    int autoHints = 0;
    // Declared after the counter and so destroyed before it; both go before the base class lets go
    // of the driver that runs the game.
    std::vector<ScopedSubscription> subscriptions;
};

TEST_F(HintPresentationTest, AnIdleBoardShowsAHintAfterThePeriodButNeverBehindAPopup) {
    ASSERT_TRUE(kDummyAudio && driver->App().Audio().IsOpen());
    // Recording starts before the tap, or the chime would be missed.
    const SoundRecorder& sounds = driver->App().Audio().StartRecording();
    Tap(Game().Bars().Bottom().Hint().ThisButton());
    driver->Step();
    EXPECT_TRUE(Game().Hint().IsShowing()) << "the asked hint stays up";
    EXPECT_EQ(sounds.TimesPlayed("hint"), 1) << "the hint chimes";
    const int before = autoHints;
    // Together with the 0.4 below, this brackets the idle period: nothing after 1.8 seconds, one
    // hint by 2.2.
    Wait(1.8f);
    EXPECT_EQ(autoHints, before) << "the asked hint restarted the idle period";
    Wait(0.4f);
    EXPECT_EQ(autoHints, before + 1);
    EXPECT_TRUE(Game().Hint().IsShowing()) << "the idle hint plays on the table";

    Tap(Game().Bars().Top().Menu().ThisButton());
    driver->Step(10);
    ASSERT_EQ(driver->App().UI().CurrentState()->Name(), "Popup_MainMenu");
    const int behindPopup = autoHints;
    // Longer than two idle periods, so a clock still running behind the menu would show up in the
    // count.
    Wait(5.0f);
    EXPECT_EQ(autoHints, behindPopup) << "no hint behind the menu";
    driver->PressBack();
    Wait(2.2f);
    EXPECT_EQ(autoHints, behindPopup + 1) << "back on the board the period starts again";
}

TEST_F(HintPresentationTest, TheHandShowsANewPlayerADragAndStepsAsideForTheirTouch) {
    // The first rounds of a new player's first game: after the delay the hand glides onto a card that can move.
    Wait(3.0f + 0.5f + 1.1f);
    ASSERT_TRUE(Hand().IsAnimating());
    const Card* target = Game().Bars().BoardHand().TargetCard();
    ASSERT_NE(target, nullptr);
    EXPECT_GT(Hand().View().GetColor().a, 0.9f);
    const Vector2 card =
        driver->App().MainScene().MainCamera().WorldToScreenPoint(Game().Board().ViewOf(*target)->WorldPosition());
    const Vector2 hand = driver->PointOf(Hand().Root());
    EXPECT_NEAR(hand.x, card.x, 2.0f) << "the fingertip is on the card";
    // Steps until the hand has shrunk to its pressing size, so that the picture shows the press,
    // for at most 600 frames.
    for (int frame = 0; frame < 600 && Hand().View().LocalScale().x > UI_HintHandView::kPressScale + 0.01f; ++frame) {
        driver->Step();
    }
    Screenshot("hint_hand_720x1280");

    // A touch takes the hand away; a move brings it back for the next one.
    const Vector2 from = driver->PointOf(Hand().Root());
    const auto move = Game().Hints().GetNextMoveForCard(*target);
    ASSERT_TRUE(move);
    const Vector2 to = driver->App().MainScene().MainCamera().WorldToScreenPoint(
        Game().Board().ColumnViews()[std::size_t(move->ToColumnId())]->Position());
    // Only the column's x is used and the height stays that of the fingertip, making a level drag.
    // It starts at the hand itself, so the single completed move below also proves that the hand
    // pointed at a card that can be moved.
    driver->Drag(from, {to.x, from.y}, 6);
    driver->Step(5);
    EXPECT_EQ(Game().Moves().CompletedMoves().size(), 1u);
    // The waiting time is part of the animation: the hand counts as animating while it is still
    // fully transparent.
    EXPECT_TRUE(Hand().IsAnimating()) << "back after the move";
    EXPECT_FLOAT_EQ(Hand().View().GetColor().a, 0.0f) << "but only after the delay";

    Tap(Game().Bars().Top().Menu().ThisButton());
    driver->Step(10);
    EXPECT_FALSE(Hand().IsAnimating()) << "not behind a popup";
    driver->PressBack();
    driver->Step(2);
    EXPECT_TRUE(Hand().IsAnimating());

    // Past the first games it stays away.
    Game().Flow().TotalGamesPlayed().SetValue(3);
    // The undo changes the table once more, so the hand is checked after a fresh move and not just
    // after the new count.
    driver->Tap(driver->PointOf(Game().Bars().Bottom().Undo().ThisButton()));
    driver->Step(30);
    EXPECT_FALSE(Hand().IsAnimating());
}

TEST_F(HintPresentationTest, TheCompletionRingFollowsTheCardsInTheFoundations) {
    const Text& percent = Game().Bars().Top().CompletionText();
    EXPECT_EQ(percent.GetText(), "0%");
    Tap(Game().Bars().Bottom().MagicWand().ThisButton());
    for (int frame = 0; frame < 900 && Game().Cards().GetCountOfCardsInFoundation() < 13; ++frame) {
        driver->Step();
    }
    ASSERT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 13);
    // The thirteenth card is counted before everything has come to rest, so the lock and the
    // animations are waited for separately.
    for (int frame = 0; frame < 900 && (Game().Inputs().IsInputsLocked() || !Game().Animations().IsEmpty()); ++frame) {
        driver->Step();
    }
    Wait(1.0f);
    // 13 of 104 cards is 0.125. The text shows whole percent, with 12.5 rounded up to 13.
    EXPECT_FLOAT_EQ(Game().Bars().Top().CompletionFill().FillAmount(), 0.125f);
    EXPECT_EQ(percent.GetText(), "13%");
    Screenshot("top_bar_720x1280");

    // One undo takes back the whole run, from 13 cards to 0, rather than a single card.
    Tap(Game().Bars().Bottom().Undo().ThisButton());
    Wait(1.5f);
    EXPECT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 0);
    EXPECT_FLOAT_EQ(Game().Bars().Top().CompletionFill().FillAmount(), 0.0f) << "an undone run empties the ring";
    EXPECT_EQ(percent.GetText(), "0%");
    driver->Resize(1080, 2400);
    driver->Step(5);
    Screenshot("top_bar_1080x2400");
}

}  // namespace
}  // namespace tenfold
