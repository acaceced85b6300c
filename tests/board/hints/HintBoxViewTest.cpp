/*
 * Checks the box that puts a hint into words. A dealt game supplies real cards, and a hint event
 * with a hand-made move makes the view choose a text by where the move goes: onto a card, into an
 * empty column or out of the stock. The text is there as soon as the event returns, while the
 * box's alpha follows tweens that the tests step. A drag or a completed move takes the box away
 * without waiting for a tween step.
 */
#include "board/hints/HintBoxView.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/UINode.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {
namespace {

class HintBoxViewTest : public ::testing::Test {
protected:
    HintBoxViewTest() { game.Deal(42, GameModes::OneSuit); }

    // A time that is no multiple of 0.05 is rounded up to the next step, and float rounding of the
    // sum can add one too, so the checks are kept away from exact tween ends.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            tweens.Update(0.05f);
        }
    }
    // Builds a one-card move from where the card lies now, without asking whether the rules allow
    // it. The hint's text is under test, not the move.
    Move BoardMoveTo(int toColumn, const Card& card) {
        return Move(MoveType::General, CardIdList{card.ID()}, CardLocation::Board, CardLocation::Board, card.Column(),
                    toColumn, card.Index(), false);
    }
    // The column must hold a card, since back() on an empty one is undefined.
    Card& LastOf(int column) { return *game.cardsManager.GetCardsInColumn(column).back(); }

    HeadlessGame game;
    StringVariable language{game.dispatcher, "language", "en"};
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    TweenManager tweens;
    FontLibrary fonts;
    UINode box{"HintBox"};
    Text& text = box.AddChild<Text>(fonts, "Text");
    CardEvent dragStarted;
    HintEvent hintUsed;
    HintBoxView view{{
        .box = box,
        .textView = text,
        .tweens = tweens,
        .cardsManager = game.cardsManager,
        .localizationSystem = localization,
        .cardDragStartedEvent = dragStarted,
        .moveCompletedEvent = game.onMoveCompletedEvent,
        .hintUsedEvent = hintUsed,
    }};
};

TEST_F(HintBoxViewTest, CardValuesAreDigitsOrNamesAndSuitsAreNeverNamed) {
    const struct {
        CardValue value;
        const char* text;
    } cases[] = {{CardValue::Ace, "Ace"},   {CardValue::Two, "2"},     {CardValue::Ten, "10"},
                 {CardValue::Jack, "Jack"}, {CardValue::Queen, "Queen"}, {CardValue::King, "King"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HintBoxView::GetCardValueString(Card(c.value, CardSuit::Heart)), c.text);
    }
}

TEST_F(HintBoxViewTest, AHintOntoACardNamesBothInColourThenFadesAwayAfterItsTime) {
    Card& moved = LastOf(0);
    Card& target = LastOf(3);
    // The second argument says whether the hint was used to make the move. It is false here, so
    // the text is shown.
    hintUsed.Invoke(BoardMoveTo(3, moved), false, true);
    const std::string gold = "<color=#FFD145>";
    EXPECT_NE(text.GetText().find(gold + HintBoxView::GetCardValueString(moved) + "</color>"), std::string::npos)
        << text.GetText();
    EXPECT_NE(text.GetText().find(gold + HintBoxView::GetCardValueString(target) + "</color>"), std::string::npos);
    Run(0.3f);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
    // About 1.3 s after the hint the box must have faded by itself, with no drag or move to hide
    // it.
    Run(1.0f);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
}

TEST_F(HintBoxViewTest, TheAceAndTheCourtCardsAreNamedInThePlayersLanguage) {
    language.SetValue("de");
    // The new language is passed on to its listeners by the dispatcher's update, so the hints
    // below must come after it.
    game.dispatcher.Update();
    const std::map<CardValue, std::string> words{
        {CardValue::Ace, "Ass"}, {CardValue::Jack, "Bube"}, {CardValue::Queen, "Dame"}, {CardValue::King, "König"}};
    int named = 0;
    for (int column = 0; column < 10; ++column) {
        const Card& moved = LastOf(column);
        // The target wraps around, column 9 pointing at column 0, so that the bottom card of each
        // of the ten columns is named once as the moved card.
        hintUsed.Invoke(BoardMoveTo((column + 1) % 10, moved), false, true);
        const auto word = words.find(moved.Value());
        const std::string expected = word != words.end() ? word->second : std::to_string(moved.ValueNumber());
        EXPECT_NE(text.GetText().find("<color=#FFD145>" + expected + "</color>"), std::string::npos) << text.GetText();
        named += word != words.end() ? 1 : 0;
    }
    ASSERT_GT(named, 0) << "the deal shows no named card to try";
}

TEST_F(HintBoxViewTest, EmptyColumnsStockDealsAndPerformedHintsHaveTheirOwnTexts) {
    // Made while column 3 still has its cards. The move only names the column, so whether it is
    // empty is found out when the hint arrives.
    Move toEmpty = BoardMoveTo(3, LastOf(0));
    auto& column = game.cardsDataVariable.Edit().BoardColumnsData[3].Cards;
    auto kept = column;
    column.clear();
    hintUsed.Invoke(toEmpty, false, false);
    // Only the first eight characters are compared, at the very start of the text, which leaves
    // the rest of the sentence free to differ from the raw entry.
    EXPECT_EQ(text.GetText().find(localization.Localize("hint_move_on_empty_column").substr(0, 8)), 0u)
        << text.GetText();
    // The reference still points into the game's own data, so this puts the cards back before the
    // later hints are tried.
    column = kept;

    Move deal(MoveType::General, CardIdList{game.cardsManager.GetNextStackCardsInStock()[0]->ID()},
              CardLocation::Stock, CardLocation::Board, 0, 0, 0, false);
    hintUsed.Invoke(deal, false, false);
    EXPECT_EQ(text.GetText(), localization.Localize("hint_draw"));

    // A marker text shows that the view left the text alone, which an equal hint text could not.
    text.SetText("unchanged");
    hintUsed.Invoke(toEmpty, true, false);
    EXPECT_EQ(text.GetText(), "unchanged") << "a hint used to make the move shows no text";
}

TEST_F(HintBoxViewTest, ADragOrAMoveHidesTheBoxAtOnce) {
    hintUsed.Invoke(BoardMoveTo(3, LastOf(0)), false, false);
    Run(0.3f);
    dragStarted.Invoke(LastOf(0));
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
    hintUsed.Invoke(BoardMoveTo(3, LastOf(0)), false, false);
    Run(0.3f);
    // Only the event is sent, the card itself stays where it is. The second hint before it had to
    // bring the box back after the drag hid it.
    game.onMoveCompletedEvent.Invoke(BoardMoveTo(3, LastOf(0)));
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
}

}  // namespace
}  // namespace tenfold
