/*
 * Tests the bottom bar's undo, hint and autocomplete buttons by tapping them and checking both the
 * button's look and the game's state. The hint tests follow the counter from its starting two down
 * to an advert and back up, including adverts that are closed early or fail to load. The
 * autocomplete test lays out its own board, while the others play on the fixture's deal.
 */
#include "BarsFixture.h"

namespace tenfold::test {
namespace {

class BottomBarTest : public BarsFixture {};

TEST_F(BottomBarTest, UndoIsPressableOnlyWithAMoveToTakeBackAndUndoSwitchedOn) {
    UIButton_Undo& undo = bottomBar->Undo();
    EXPECT_FALSE(undo.IsPressable());
    EXPECT_FLOAT_EQ(undo.ContentAlpha(), UI_BarButton::kNotPressableAlpha);
    // A tap on a button that is not pressable changes nothing.
    TapOn(undo.ThisButton());
    EXPECT_TRUE(game.movesManager.CompletedMoves().empty());

    // Dealing from the stock is a completed move, which gives undo something to take back.
    game.movesManager.UseCardsFromStock();
    Settle();
    EXPECT_TRUE(undo.IsPressable());
    EXPECT_FLOAT_EQ(undo.ContentAlpha(), 1.0f);

    // The move is still there, so the switch alone must be what turns the button off.
    undoEnabledVariable.SetValue(false);
    Settle();
    EXPECT_FALSE(undo.IsPressable());
    undoEnabledVariable.SetValue(true);
    Settle();

    // Undoing the one move empties the list again, so the button ends as it began while the count
    // of undos stays at one.
    TapOn(undo.ThisButton());
    EXPECT_TRUE(game.movesManager.CompletedMoves().empty());
    EXPECT_EQ(game.movesManager.TotalUndosUsed(), 1);
    EXPECT_FALSE(undo.IsPressable());
}

TEST_F(BottomBarTest, HintsCountDownAndAnEmptyCounterOffersAnAdvertThatRefillsIt) {
    UIButton_Hint& hint = bottomBar->Hint();
    Resource& hints = App().PlayerInventory().Hints();
    int shown = 0;
    // Declared after the counter it captures by reference, so the subscription ends before the
    // counter does.
    const ScopedSubscription countingHints =
        game.onHintUsedEvent.Subscribe([&shown](const Move&, bool, bool) { ++shown; });
    ASSERT_TRUE(hint.CounterShown());
    EXPECT_EQ(hint.CounterText(), "2");
    EXPECT_FALSE(hint.AdvertBadgeShown());

    // Each tap shows one hint and takes one from the counter: 2, 1, 0. At zero the advert badge
    // replaces the number.
    TapOn(hint.ThisButton());
    TapOn(hint.ThisButton());
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hints.Value(), 0);
    EXPECT_FALSE(hint.CounterShown());
    EXPECT_TRUE(hint.AdvertBadgeShown());

    // An advert closed early earns nothing and shows no hint.
    TapOn(hint.ThisButton());
    ASSERT_TRUE(RewardedAd().IsShown());
    EXPECT_EQ(RewardedAd().CurrentPlacement(), UIButton_Hint::kAdPlacement);
    TapOn(RewardedAd().CloseButton());
    EXPECT_EQ(hints.Value(), 0);
    EXPECT_EQ(shown, 2);

    // The reward takes the counter from 0 to 3, the configured amount, without showing a hint by
    // itself.
    TapOn(hint.ThisButton());
    WatchAdvertToTheEnd();
    EXPECT_EQ(hints.Value(), hintsPerAdRewardConfig.Value());
    EXPECT_EQ(shown, 2) << "the player presses again for the hint";
    EXPECT_TRUE(hint.CounterShown());
    EXPECT_EQ(hint.CounterText(), std::to_string(hintsPerAdRewardConfig.Value()));

    // With rewarded hints off the counter is neither shown nor spent.
    hintsRewardedAdsActiveConfig.SetValue(false);
    Settle();
    EXPECT_FALSE(hint.CounterShown());
    EXPECT_FALSE(hint.AdvertBadgeShown());
    // The hint is shown, bringing the count to 3, but the resource keeps its 3.
    TapOn(hint.ThisButton());
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(hints.Value(), hintsPerAdRewardConfig.Value());
}

TEST_F(BottomBarTest, AnAdvertThatDoesNotLoadChangesNothingAndSaysWhy) {
    App().PlayerInventory().Hints().SetValue(0);
    Popup_Information& message = App().InformationPopupView();
    // Offline, and online with nothing to fill the request.
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "no fill");
        ads.DebugOffline().SetValue(offline);
        // Offline, the fill rate is left full so that the missing connection is the one cause of
        // failure; online, a rate of 0 is the cause.
        ads.FillRewarded().SetValue(offline ? 1.0f : 0.0f);
        Settle();
        TapOn(bottomBar->Hint().ThisButton());
        EXPECT_FALSE(RewardedAd().IsShown());
        EXPECT_EQ(App().PlayerInventory().Hints().Value(), 0);
        ASSERT_EQ(CurrentState(), &message.State());
        EXPECT_EQ(message.DescriptionView().GetText(),
                  App().Localization().Localize(offline ? "ads_unavailable_internet" : "ads_unavailable"));
        // The message has to be closed here, or the next pass would start with it still open and
        // could not tell a new message from the old one.
        TapOn(message.DeclineButtons().front()->ThisButton());
        EXPECT_NE(CurrentState(), &message.State());
    }
}

TEST_F(BottomBarTest, AutocompleteAppearsWhenNothingIsHiddenAndHidesWhileItPlays) {
    UIButton_Autocomplete& autocomplete = bottomBar->Autocomplete();
    // Kept to compare with the hint's place once autocomplete has joined the bar.
    const float hintX = bottomBar->Hint().ThisButton().AnchoredPosition().x;
    EXPECT_FALSE(autocomplete.ContentShown());
    EXPECT_FALSE(autocomplete.ThisButton().Interactable());
    EXPECT_EQ(sounds.TimesPlayed("autocomplete"), 0);

    // One run of spades, king to ace, split 7 and 6 over two columns with no other cards. The
    // button listens for the initialized event, so the test raises it by hand after changing the
    // board.
    game.Layout({"Ks Qs Js Ts 9s 8s 7s", "6s 5s 4s 3s 2s As"}, {}, {});
    onGameInitializedEvent.Invoke(false);
    Settle();
    ASSERT_TRUE(autocomplete.ContentShown());
    EXPECT_TRUE(autocomplete.IsPressable());
    // Checked separately so that a closed audio device is reported as such and not as a missing
    // chime.
    ASSERT_TRUE(App().Audio().IsOpen()) << "the dummy audio driver opens";
    EXPECT_EQ(sounds.TimesPlayed("autocomplete"), 1) << "it chimes as it appears";
    // The bar made room for it.
    EXPECT_NE(bottomBar->Hint().ThisButton().AnchoredPosition().x, hintX);

    TapOn(autocomplete.ThisButton());
    // The frames stepped by TapOn are enough for the automatic play to finish.
    EXPECT_FALSE(game.cardsManager.HasUncompletedCards()) << "every card went to the foundations";
    EXPECT_FALSE(autocomplete.ContentShown());
}

// The pictures are for looking at; the test itself fails only if a file cannot be written.
TEST_F(BottomBarTest, Pictures) {
    game.movesManager.UseCardsFromStock();
    Settle();
    Screenshot("bottom-720");
    // The new size needs frames to lay the bar out again before the second picture.
    driver.Resize(1080, 2400);
    Settle();
    Screenshot("bottom-1080");
}

}  // namespace
}  // namespace tenfold::test
