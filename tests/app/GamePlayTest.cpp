/*
 * Plays the game the way a player does and checks what the cards, the views and the interface show
 * afterwards. Each test begins on a laid-out board, picks a legal move or a hint, turns card views
 * into screen points for the driver to tap or drag, and then steps frames before it reads the
 * result. Undo, new game and a few hint and label calls are invoked directly instead of through a
 * button. The frame counts are part of the checks: some let a flight finish, others are short so
 * that the test looks while it is still under way. The two restart tests start a second session on
 * the same player folder, so only what the first one saved can carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The whole game in a hidden window, played through SDL's event queue as a player would.
class GamePlayTest : public GameSessionTest {
protected:
    // The base class is constructed first, so the player folder already exists when Options()
    // hands it to the driver.
    GamePlayTest() : GameSessionTest("play") { StartAndWaitForBoard(Options()); }

    // Copies ids in column order instead of keeping card pointers, so a snapshot stays valid after
    // its session has ended, and two equal snapshots mean the same cards in the same order.
    std::vector<int> ColumnIds(int column) {
        std::vector<int> ids;
        for (const CardPtr& card : Game().Cards().GetCardsInColumn(column)) {
            ids.push_back(card->ID());
        }
        return ids;
    }
};

TEST_F(GamePlayTest, DealLaysOutTheBoardAndUnlocks) {
    // 54 of the 104 cards are dealt, which leaves 50, or five deals of ten.
    EXPECT_EQ(Game().Cards().GetCardsOnBoard().size(), 54u);
    EXPECT_FALSE(Game().ScreenLocked().Value());
    // A card is at rest when its view's local position has reached the pile position given to it.
    // One column stands for the board here; BoardAtRest applies the same comparison to all the
    // cards on it.
    for (const CardPtr& card : Game().Cards().GetCardsInColumn(3)) {
        const CardView& view = *Game().Board().ViewOf(*card);
        EXPECT_NEAR(view.LocalPosition().x, view.PilePosition().x, 1e-3f);
        EXPECT_NEAR(view.LocalPosition().y, view.PilePosition().y, 1e-3f);
    }
}

TEST_F(GamePlayTest, DraggedCardLandsOnALegalColumnAndFliesBackFromAnIllegalOne) {
    auto legal = LegalSingleMove();
    ASSERT_TRUE(legal) << "the seeded deal has a single-card move";
    auto [card, to] = *legal;
    const int from = card->Column();
    // An illegal drop first: onto a column that does not take it (or its own), the stack returns and nothing changes.
    int illegal = -1;
    for (int column = 0; column < 10; ++column) {
        if (column != from && !Game().Cards().CanMoveCardToColumn(*card, column, false)) {
            illegal = column;
            break;
        }
    }
    // Without a column that refuses the card there is nothing to drop on, and -1 would go into the
    // column lookups below.
    ASSERT_GE(illegal, 0);
    // Both ends are recorded before the drag: the refusing column must not gain the card, and the
    // source must keep its cards in their order.
    const auto before = ColumnIds(illegal);
    const auto fromBefore = ColumnIds(from);
    const Vector2 start = ScreenOf(*card);
    const Vector2 illegalPoint = ScreenOf(*Game().Cards().GetCardsInColumn(illegal).back());
    driver->Drag(start, illegalPoint, 8);
    driver->Step(40);
    EXPECT_EQ(ColumnIds(illegal), before);
    EXPECT_EQ(ColumnIds(from), fromBefore);
    EXPECT_NEAR(Game().Board().ViewOf(*card)->LocalPosition().x, Game().Board().ViewOf(*card)->PilePosition().x, 1e-3f);
    // A refused drop leaves no entry in the history, so the count of one further down can come
    // only from the legal drop.
    EXPECT_TRUE(Game().Moves().CompletedMoves().empty());

    // The last card of the accepting column marks the drop point. The dragged card's own point is
    // computed again for this drag, after its flight back.
    const Vector2 target = ScreenOf(*Game().Cards().GetCardsInColumn(to).back());
    driver->Drag(ScreenOf(*card), target, 8);
    driver->Step(40);
    EXPECT_EQ(card->Column(), to);
    EXPECT_EQ(Game().Moves().CompletedMoves().size(), 1u);
    EXPECT_NEAR(Game().Board().ViewOf(*card)->LocalPosition().x, Game().Board().ViewOf(*card)->PilePosition().x, 1e-3f);
}

TEST_F(GamePlayTest, TapPerformsTheHintedMoveOfTheCard) {
    auto legal = LegalSingleMove();
    ASSERT_TRUE(legal);
    Card* card = legal->first;
    // The hint has to be asked for before the tap, because the tap changes the board it is worked
    // out from. Its destination may differ from the column LegalSingleMove found, so the check
    // below uses the hint's column.
    auto expected = Game().Hints().GetNextMoveForCard(*card);
    ASSERT_TRUE(expected);
    driver->Tap(ScreenOf(*card));
    driver->Step(40);
    EXPECT_EQ(card->Column(), expected->ToColumnId());
    ASSERT_EQ(Game().Moves().CompletedMoves().size(), 1u);
}

TEST_F(GamePlayTest, ACardDragsOnlyPastAShareOfTheScreenSoTheSameMoveIsATapUpAndADragAcross) {
    auto legal = LegalSingleMove();
    ASSERT_TRUE(legal);
    Card* card = legal->first;
    const int from = card->Column();
    // The threshold is a share of each side of the 720 by 1280 window: 3.6 points across, 6.4 up.
    struct Case {
        Vector2 move;
        bool drags;
    };
    // Passing the threshold along one side is enough. 3 across is under 3.6 and stays a tap, while
    // 5 is over it; 5 up is under 6.4 and stays a tap, while 8 is over it. The diagonal 4, -4 is a
    // drag because 4 exceeds 3.6 across, although it is short of 6.4 up.
    for (const Case& c : {Case{{3, 0}, false}, Case{{5, 0}, true}, Case{{0, -5}, false}, Case{{0, -8}, true},
                          Case{{4, -4}, true}}) {
        SCOPED_TRACE(testing::Message() << "moved by " << c.move.x << ", " << c.move.y);
        const Vector2 start = ScreenOf(*card);
        driver->Drag(start, start + c.move, 1);
        driver->Step(40);
        // A tap plays the card's move; a drag this short drops the card back on its own column.
        EXPECT_EQ(card->Column() != from, !c.drags);
        // Undo puts the card back so that the next case starts from the same card on the same
        // column. The wait is capped, and the assertion below ends the test if the card did not
        // return.
        if (card->Column() != from) {
            Game().UndoClicked().Invoke();
            for (int frame = 0; frame < 300 && !BoardAtRest(); ++frame) {
                driver->Step();
            }
        }
        ASSERT_EQ(card->Column(), from);
    }
}

TEST_F(GamePlayTest, StockTapDealsTenAndUndoReturnsThem) {
    const std::size_t stock = Game().Cards().GetCardsInStock().size();
    // The back of the stock list is the card on top of the pile, which is where a player would
    // touch it.
    const Card* top = Game().Cards().GetCardsInStock().back();
    driver->Tap(ScreenOf(*top));
    driver->Step(90);
    EXPECT_EQ(Game().Cards().GetCardsInStock().size(), stock - 10);
    // One card goes to each of the ten columns: 54 + 10 = 64. The undo below takes all ten back as
    // one step.
    EXPECT_EQ(Game().Cards().GetCardsOnBoard().size(), 64u);
    Game().UndoClicked().Invoke();
    driver->Step(90);
    EXPECT_EQ(Game().Cards().GetCardsInStock().size(), stock);
    EXPECT_EQ(Game().Cards().GetCardsOnBoard().size(), 54u);
}

TEST_F(GamePlayTest, InputIsIgnoredWhileTheDealRuns) {
    Game().NewGameStarted().Invoke();
    driver->Step(50);
    // The test proves something only if the deal is still running at this point, so an unlocked
    // screen stops it here.
    ASSERT_TRUE(Game().ScreenLocked().Value());
    const Card* top = Game().Cards().GetCardsInStock().back();
    // Counted after the new deal has begun, so a difference below could come only from the tap and
    // not from the change of game.
    const std::size_t stock = Game().Cards().GetCardsInStock().size();
    driver->Tap(ScreenOf(*top));
    driver->Step(2);
    EXPECT_EQ(Game().Cards().GetCardsInStock().size(), stock);
}

TEST_F(GamePlayTest, RestartRestoresLayoutAndHistory) {
    auto legal = LegalSingleMove();
    ASSERT_TRUE(legal);
    driver->Tap(ScreenOf(*legal->first));
    // The wait also has to bring the clock to the two seconds asserted below. With a clock still
    // at zero, the time check after the restart would pass even if the time had been lost.
    driver->Step(200);
    std::vector<std::vector<int>> columns;
    for (int column = 0; column < 10; ++column) {
        columns.push_back(ColumnIds(column));
    }
    const std::size_t history = Game().Moves().CompletedMoves().size();
    auto& flow = Game().Flow();
    // The numbers are copied out while the session lives. The flow reference belongs to that
    // session and must not be used after the reset; the checks at the end fetch the flow again.
    const int moves = flow.Moves().Value();
    const int seconds = flow.Time().Value();
    const int score = flow.Score().Value();
    ASSERT_EQ(moves, 1);
    ASSERT_GE(seconds, 2) << "the clock started with the first move";
    // The old session must end before the new one starts. StartAndWaitForBoard builds the new
    // driver before its assignment releases the old one, so without this reset both would be alive
    // on the same player folder.
    driver.reset();
    StartAndWaitForBoard(Options());
    for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(ColumnIds(column), columns[std::size_t(column)]) << "column " << column;
    }
    EXPECT_EQ(Game().Moves().CompletedMoves().size(), history);
    EXPECT_EQ(Game().Flow().Moves().Value(), moves);
    // The clock may have run on while the restored board settled, so time is only bounded from
    // below, whereas moves and score must match exactly.
    EXPECT_GE(Game().Flow().Time().Value(), seconds);
    EXPECT_EQ(Game().Flow().Score().Value(), score);
}

TEST_F(GamePlayTest, AfterARestartTheTopBarShowsWhatItShowedBefore) {
    // Thirteen cards in the foundation are one complete run, King to Ace, which moves the
    // completion ring off its starting value.
    PlayTheHintsByHand(13);
    driver->Step(120);
    TopBar& top = Game().Bars().Top();
    // Texts and fill are copied because the bar goes away with its session. The ring must differ
    // from "0%", or a freshly built bar would pass for a restored one.
    const std::string ring = top.CompletionText().GetText();
    const float fill = top.CompletionFill().FillAmount();
    const std::string score = top.ScoreText().GetText();
    ASSERT_NE(ring, "0%") << "a run is home";
    driver.reset();
    StartAndWaitForBoard(Options());
    TopBar& restored = Game().Bars().Top();
    EXPECT_EQ(restored.CompletionText().GetText(), ring);
    EXPECT_FLOAT_EQ(restored.CompletionFill().FillAmount(), fill);
    EXPECT_EQ(restored.ScoreText().GetText(), score);
}

TEST_F(GamePlayTest, AWholeGamePlayedByTheHintsEndsOnTheGameOverScreen) {
    // A new player's first deal is one of the easy ones, which the game's own hints win.
    PlayTheHintsByHand(104);
    ASSERT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 104);
    // The win animation plays first, eight seconds and a little, then the game-over ceremony.
    WatchGameOverCeremony();
    EXPECT_TRUE(Game().Flow().Game().IsGameCompleted);
    EXPECT_GE(Game().Flow().Statistics().TotalGamesWon(), 1);
    // The score is read back from the label's text, so the check covers what the bar displays and
    // not just the value behind it.
    const int shown = std::stoi(Game().Bars().Top().ScoreText().GetText());
    EXPECT_EQ(shown, Game().Flow().Score().Value());
    EXPECT_EQ(Game().Flow().Statistics().CurrentStats().Value().BestScore, shown)
        << "the best score kept is the final score the player saw";
    driver->Screenshot(Output("game_won_720x1280.png"));
}

TEST_F(GamePlayTest, TheCardUnderALiftedRunTurnsUpOnceTheRunHasLandedInItsSlot) {
    // The hints play the easy first deal by hand until a lifted run uncovers a card.
    for (int turn = 0; turn < 400; ++turn) {
        const auto hint = Game().Hints().GetNextMoveHint();
        ASSERT_TRUE(hint) << "stuck after " << turn << " moves";
        if (hint->FromLocation() == CardLocation::Stock) {
            driver->Tap(StripOf(*Game().Cards().GetNextStackCardsInStock().front()));
        } else {
            const Vector2 from = StripOf(*Game().Cards().GetCardWithId(hint->CardIds().front()));
            // Only the column's x is used. The drop keeps the height at which the card was picked
            // up, so the drag runs level and needs no card in the target column to aim at.
            const Vector2 column = driver->App().MainScene().MainCamera().WorldToScreenPoint(
                Game().Board().ColumnViews()[std::size_t(hint->ToColumnId())]->Position());
            driver->Drag(from, {column.x, from.y}, 6);
        }
        // A single frame, not a wait for rest: the checks below need to see a completed run while
        // it is still on its way.
        driver->Step();
        // The move is copied, so it stays usable while the history changes. When the hinted move
        // completes a run, the run's trip to the foundation is the latest entry, and its source is
        // the column the run was lifted from.
        const Move latest = Game().Moves().CompletedMoves().back();
        const auto& source = Game().Cards().GetCardsInColumn(latest.FromColumnId());
        // The turn counts only if a run went home, a card is to be opened and the column still
        // holds one. Other turns fall through to the wait below, so the next hint is asked for on
        // a board at rest.
        if (latest.ToLocation() == CardLocation::Foundation && latest.ShouldOpenCard() && !source.empty()) {
            const Card& uncovered = *source.back();
            EXPECT_FALSE(uncovered.IsOpened()) << "face down while the run is on its way";
            EXPECT_FALSE(uncovered.IsInteractable());
            // The run pops, then flies card by card into its slot.
            driver->Step(120);
            EXPECT_TRUE(uncovered.IsOpened());
            EXPECT_TRUE(uncovered.IsInteractable());
            // A foundation column is ordered from King to Ace, so its back is the Ace.
            EXPECT_FALSE(Game().Board().ViewOf(*Game().Cards().GetCardsInFoundationColumn(latest.ToColumnId()).back())
                             ->ActiveSelf())
                << "the Ace lies hidden under its King";
            return;
        }
        for (int frame = 0; frame < 600 && !BoardAtRest(); ++frame) {
            driver->Step();
        }
    }
    FAIL() << "no lifted run uncovered a card";
}

TEST_F(GamePlayTest, AHintGlidesGhostCardsToTheHintedColumnSaysItInWordsAndGoesOnATouch) {
    const auto hint = Game().Hints().GetNextMoveHint();
    ASSERT_TRUE(hint);
    ASSERT_EQ(hint->FromLocation(), CardLocation::Board) << "the first deal has a board move";
    Game().Hints().UseNextHint(false);
    HintView& ghost = Game().Hint();
    // The ghost has to start on the moved card and reach the destination 44 frames later. Twenty
    // more frames, 64 in all, must end it without any input.
    ASSERT_TRUE(ghost.IsShowing());
    const Card& moved = *Game().Cards().GetCardWithId(hint->CardIds().front());
    const Card& onto = *Game().Cards().GetCardsInColumn(hint->ToColumnId()).back();
    EXPECT_NEAR(ghost.MainView().LocalPosition().x, Game().Board().ViewOf(moved)->LocalPosition().x, 1e-3f);
    driver->Step(44);
    EXPECT_NEAR(ghost.MainView().LocalPosition().x, Game().Board().ViewOf(onto)->LocalPosition().x, 1e-3f)
        << "after the glide the ghost sits on the destination column";
    EXPECT_GT(Game().HintBox().Alpha(), 0.5f);
    driver->Screenshot(Output("hint_720x1280.png"));
    driver->Step(20);
    EXPECT_FALSE(ghost.IsShowing()) << "the hint plays once";

    Game().Hints().UseNextHint(false);
    ASSERT_TRUE(ghost.IsShowing());
    // The hint is showing again, and no frames are stepped after the tap, so the cancelling has to
    // happen within the tap itself.
    driver->Tap(StripOf(moved));
    EXPECT_FALSE(ghost.IsShowing()) << "touching a card cancels the hint";
    EXPECT_FLOAT_EQ(Game().HintBox().Alpha(), 0.0f);
}

TEST_F(GamePlayTest, UncoveringACardScoresItsRevealPointsUnderARisingLabel) {
    const auto hint = Game().Hints().GetNextMoveHint();
    ASSERT_TRUE(hint && hint->ShouldOpenCard()) << "the first deal's first hint turns up a card";
    const Vector2 from = StripOf(*Game().Cards().GetCardWithId(hint->CardIds().front()));
    const Vector2 column = driver->App().MainScene().MainCamera().WorldToScreenPoint(
        Game().Board().ColumnViews()[std::size_t(hint->ToColumnId())]->Position());
    driver->Drag(from, {column.x, from.y}, 6);
    driver->Step(30);
    driver->Screenshot(Output("score_label_720x1280.png"));
    // This is the first move of the game, so the whole score is the reveal points and can be
    // compared exactly.
    EXPECT_EQ(Game().Flow().Score().Value(), Game().Flow().Scoring().CardRevealScore());
    ASSERT_EQ(Game().ScoreLabels().Labels().size(), 1u);
    EXPECT_TRUE(Game().ScoreLabels().Labels()[0]->IsBusy());
    EXPECT_EQ(Game().ScoreLabels().Labels()[0]->View().GetText(),
              "+" + std::to_string(Game().Flow().Scoring().CardRevealScore()));
    // After the first 30 frames the label was still busy; these 90 let it finish, which frees its
    // view for the next label.
    driver->Step(90);
    EXPECT_FALSE(Game().ScoreLabels().Labels()[0]->IsBusy());

    // Two labels at once take two views; a later one reuses a free view.
    Game().ScoreLabels().ShowScoreLabel(10, {0, 0});
    Game().ScoreLabels().ShowScoreLabel(10, {1, 0});
    EXPECT_EQ(Game().ScoreLabels().Labels().size(), 2u);
    driver->Step(90);
    Game().ScoreLabels().ShowScoreLabel(10, {2, 0});
    EXPECT_EQ(Game().ScoreLabels().Labels().size(), 2u);
}

TEST_F(GamePlayTest, TheWandFromTheBarLiftsARunWhileInputWaitsForItsFlight) {
    // A card with a legal move is chosen because a tap on it would play that move if input were
    // accepted. A card that cannot move would prove nothing about the lock.
    auto legal = LegalSingleMove();
    ASSERT_TRUE(legal);
    driver->Tap(driver->PointOf(Game().Bars().Bottom().MagicWand().ThisButton()));
    driver->Step(3);
    ASSERT_TRUE(Game().Inputs().IsInputsLocked()) << "the wand's flight holds the input";
    const std::size_t history = Game().Moves().CompletedMoves().size();
    driver->Tap(StripOf(*legal->first));
    EXPECT_EQ(Game().Moves().CompletedMoves().size(), history) << "a tap during the flight is ignored";
    // The run gathers in the staging column a tenth of a second apart, King on top and each card below the last.
    driver->Step(75);
    // The model already counts the run as home in the foundation while its views are still laid
    // out in the staging column, so the cards are read from one and the positions from the other.
    const auto& run = Game().Cards().GetCardsInFoundationColumn(0);
    ASSERT_EQ(run.size(), 13u);
    const Vector2 staging = Game().Board().MagicWandColumn().Position();
    for (std::size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "card " << i << " of the run");
        // Index 0 is the King, 13 - 0 = 13, and index 12 the Ace, 13 - 12 = 1. World y grows
        // upwards, so each card must lie at least 0.05 below the one before it.
        EXPECT_EQ(run[i]->ValueNumber(), 13 - int(i));
        const WorldVector laid = Game().Board().ViewOf(*run[i])->PilePosition();
        EXPECT_NEAR(laid.x, staging.x, 1e-4f);
        EXPECT_LE(laid.y, i == 0 ? staging.y + 1e-4f : Game().Board().ViewOf(*run[i - 1])->PilePosition().y - 0.05f);
    }
    for (int frame = 0; frame < 900 && !BoardAtRest(); ++frame) {
        driver->Step();
    }
    EXPECT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 13);
    EXPECT_EQ(Game().Flow().Moves().Value(), 1) << "one use of the wand is one move";
    EXPECT_EQ(driver->App().PlayerInventory().MagicWands().Value(), 0);
}

TEST_F(GamePlayTest, TheMenuLeadsToTheStatisticsPopupOnItsOneSuitTab) {
    driver->Tap(driver->PointOf(Game().Bars().Top().Menu().ThisButton()));
    driver->Step(30);
    Popup_MainMenu& menu = Game().Menu().MainMenu();
    // States are compared by address: the current state must be this popup's own state object.
    ASSERT_EQ(driver->App().UI().CurrentState(), &menu.State());
    driver->Tap(driver->PointOf(menu.StatisticsButton()));
    driver->Step(30);
    EXPECT_EQ(driver->App().UI().CurrentState(), &Game().StatsState());
    EXPECT_EQ(Game().Flow().StatsSuit().Value(), GameModes::OneSuit);
    driver->Screenshot(Output("statistics_720x1280.png"));
    // Each press of the back key closes one level, first the statistics and then the menu, until
    // the game's own state is current again.
    driver->PressBack();
    driver->Step(30);
    EXPECT_EQ(driver->App().UI().CurrentState(), &menu.State()) << "back to the menu it was opened from";
    driver->PressBack();
    driver->Step(30);
    EXPECT_EQ(driver->App().UI().CurrentState(), &driver->App().GameState());
}

TEST_F(GamePlayTest, ScreenshotsShowTheLongestColumnAboveTheBottomBar) {
    driver->Screenshot(Output("board_720x1280.png"));
    for (const CardView* view : Game().Board().CardViews()) {
        if (view->CardData() != nullptr && view->CardData()->IsOnBoard()) {
            // Position is the card's centre, so half its scaled height is taken off to reach the
            // lower edge. Only the height matters for the check, hence the x of 0 in the
            // conversion.
            const float bottom = view->WorldPosition().y - view->Size().y * view->DefaultScale().y * 0.5f;
            const Vector2 screen = driver->App().MainScene().MainCamera().WorldToScreenPoint({0, bottom});
            // Screen y grows downwards, so a smaller value is higher up. The limit is 1280 - 250 *
            // 720 / 1080, about 1113 points.
            EXPECT_LT(screen.y, 1280.0f - 250.0f * 720.0f / 1080.0f);
        }
    }
    driver->Resize(1080, 2400);
    // The window changes size within the running session; the frames let the layout follow before
    // the picture is taken.
    driver->Step(30);
    driver->Screenshot(Output("board_1080x2400.png"));
}

}  // namespace
}  // namespace tenfold
