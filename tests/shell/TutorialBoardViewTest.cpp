#include "shell/tutorial/TutorialBoardView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Scene.h"

namespace tenfold {
namespace {

// No theme has loaded: the cards are plain, which is all these tests need.
struct TutorialNoTheme : IThemeAssets {
    std::shared_ptr<Texture> Background() const override { return nullptr; }
    const PictureSprite& CardBack() const override { return back; }
    const CardFacesData& CardFaces() const override { return faces; }
    const CardFacesData& CardFaces_Default() const override { return faces; }
    PictureSprite back;
    CardFacesData faces;
};

using Card = TutorialSlideData::TutorialCard;
using Stack = TutorialSlideData::CardsStack;

Card Up(CardSuit suit, int value) { return {true, true, true, suit, CardValue(value)}; }
Card Down(CardSuit suit, int value) { return {false, true, true, suit, CardValue(value)}; }
TutorialSlideData::TutorialMove OnBoard(int from, int start, int to) {
    return {CardLocation::Board, from, start, CardLocation::Board, to};
}

// The small board alone in a scene without a window, stepped frame by frame.
class TutorialBoardViewTest : public ::testing::Test {
protected:
    TutorialBoardViewTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("tenfold-tutorial-board-" + std::to_string(std::random_device{}()))) {
        scene.SetScreen({720, 1280});
    }
    ~TutorialBoardViewTest() override {
        board.reset();
        std::filesystem::remove_all(folder);
    }

    void Show(std::vector<TutorialSlideData> slides) {
        board = std::make_unique<TutorialBoardView>(
            TutorialBoardView::Refs{.parent = scene.UI(),
                                    .position = {0, 0},
                                    .fonts = fonts,
                                    .tweens = tweens,
                                    .routines = routines,
                                    .skin = skin,
                                    .backend = nullptr,
                                    .canvas = scene.UI(),
                                    .boardSettingsVariable = settings,
                                    .slideIdVariable = slide,
                                    .handSprite = {},
                                    .glowSprite = {},
                                    .cardRevealScore = [] { return 7; },
                                    .cardCompleteScore = [] { return 11; }},
            std::move(slides));
        board->Activated();
    }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            dispatcher.Update();
            routines.Update(kFrame);
            tweens.Update(kFrame);
        }
    }
    std::vector<float> Tops(int column) {
        std::vector<float> tops;
        for (const TutorialCardView* card : board->GetStack(CardLocation::Board, column).Cards()) {
            tops.push_back(card->RectTransform().AnchoredPosition().y);
        }
        return tops;
    }
    std::vector<float> Greys(int column) {
        std::vector<float> greys;
        for (const TutorialCardView* card : board->GetStack(CardLocation::Board, column).Cards()) {
            greys.push_back(card->GreyLevel());
        }
        return greys;
    }
    std::vector<std::string> ShownLabels() {
        std::vector<std::string> shown;
        for (const auto& label : board->ScoreLabels().Labels()) {
            if (label->IsBusy()) {
                shown.push_back(label->View().GetText());
            }
        }
        return shown;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::filesystem::path folder;
    Dispatcher dispatcher;
    RoutineRunner routines;
    TweenManager tweens;
    Scene scene;
    FontLibrary fonts;
    AssetStore store{dispatcher, nullptr, folder};
    TutorialNoTheme theme;
    CardFacesPaddingsVariable paddings{dispatcher, "card_faces_paddings"};
    SimpleEvent onCardBackLoaded, onCardFaceLoaded;
    CardSkin skin{{.themesManager = theme,
                   .assetStore = store,
                   .cardFacesPaddingsVariable = paddings,
                   .onCardBackLoadedEvent = onCardBackLoaded,
                   .onCardFaceLoadedEvent = onCardFaceLoaded,
                   .mainThread = dispatcher}};
    BoardSettingsVariable settings{dispatcher, "board_settings"};
    IntVariable slide{dispatcher, "slide", 0};
    std::unique_ptr<TutorialBoardView> board;
};

// A column hangs a face-down card 20 above the next, a face-up one 46, or 40 once it holds a whole run of 13.
TEST_F(TutorialBoardViewTest, AColumnSpacesItsCardsByTheirSideAndByHowManyItHolds) {
    const struct {
        std::vector<Card> cards;
        std::vector<float> steps;
    } cases[] = {
        {{Down(CardSuit::Club, 2), Down(CardSuit::Club, 3), Up(CardSuit::Heart, 9), Up(CardSuit::Heart, 8)},
         {20, 20, 46}},
        {std::vector<Card>(12, Up(CardSuit::Spade, 5)), std::vector<float>(11, 46)},
        {std::vector<Card>(13, Up(CardSuit::Spade, 5)), std::vector<float>(12, 40)},
        {{Down(CardSuit::Club, 2), Up(CardSuit::Spade, 13), Up(CardSuit::Spade, 12), Up(CardSuit::Spade, 11),
          Up(CardSuit::Spade, 10), Up(CardSuit::Spade, 9), Up(CardSuit::Spade, 8), Up(CardSuit::Spade, 7),
          Up(CardSuit::Spade, 6), Up(CardSuit::Spade, 5), Up(CardSuit::Spade, 4), Up(CardSuit::Spade, 3),
          Up(CardSuit::Spade, 2)},
         {20, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40}},
    };
    for (const auto& column : cases) {
        TutorialSlideData data;
        data.Columns = {Stack{}, Stack{}, Stack{column.cards}};
        Show({data});
        const std::vector<float> tops = Tops(2);
        ASSERT_EQ(tops.size(), column.cards.size());
        EXPECT_FLOAT_EQ(tops[0], TutorialBoardView::ColumnsY);
        for (std::size_t i = 0; i + 1 < tops.size(); ++i) {
            EXPECT_FLOAT_EQ(tops[i] - tops[i + 1], column.steps[i]) << "below card " << i << " of " << tops.size();
        }
    }
}

// Full brightness for a card that could move on a column in play, 0.675 for one whose column the slide leaves
// alone, 0.5 for one that could not move (it lies on a card of another suit, or out of order).
TEST_F(TutorialBoardViewTest, CardsAreGreyedByWhetherTheyCouldMoveAndWhetherTheirColumnPlaysAPart) {
    TutorialSlideData data;
    data.Columns = {
        Stack{{Down(CardSuit::Club, 4), Up(CardSuit::Heart, 9)}},
        Stack{{Up(CardSuit::Spade, 10), Up(CardSuit::Heart, 6), Up(CardSuit::Heart, 5)}},
        Stack{},
        Stack{{Up(CardSuit::Club, 9), Up(CardSuit::Diamond, 8), Up(CardSuit::Diamond, 7)}},
        Stack{{Up(CardSuit::Heart, 4), Up(CardSuit::Heart, 3)}},
    };
    data.Moves = {OnBoard(1, 1, 0)};
    Show({data});
    EXPECT_EQ(Greys(0)[1], 1.0f);
    EXPECT_EQ(Greys(1), (std::vector<float>{0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(Greys(3), (std::vector<float>{0.5f, 0.675f, 0.675f})) << "column 3 plays no part in the slide";
    EXPECT_EQ(Greys(4), (std::vector<float>{0.675f, 0.675f}));
}

// The hand plays the moves as the slide lists them: the run goes over, the card it uncovers turns up and earns the
// reveal points, and the board then starts the slide again from its first layout.
TEST_F(TutorialBoardViewTest, ARunMovedOnTheBoardUncoversACardThatTurnsUpAndTheSlidePlaysAgain) {
    TutorialSlideData data;
    data.Columns = {Stack{{Up(CardSuit::Club, 7)}},
                    Stack{{Down(CardSuit::Diamond, 12), Up(CardSuit::Heart, 6), Up(CardSuit::Heart, 5)}}};
    data.Moves = {OnBoard(1, 1, 0)};
    Show({data});
    const TutorialCardsStackView& from = board->GetStack(CardLocation::Board, 1);
    const TutorialCardsStackView& to = board->GetStack(CardLocation::Board, 0);
    const TutorialCardView* uncovered = from.GetCard(0);
    ASSERT_TRUE(board->IsAnimating());
    EXPECT_FALSE(uncovered->IsOpened());
    const float d = settings.Value().MoveDuration * 2.0f;
    Step(TutorialBoardView::HandPause + d + TutorialBoardView::HandPause + 0.05f);
    EXPECT_EQ(to.Cards().size(), 3u) << "the run is on the seven";
    EXPECT_EQ(from.Cards().size(), 1u);
    Step(d);
    EXPECT_TRUE(uncovered->IsOpened());
    EXPECT_EQ(uncovered->GreyLevel(), 1.0f);
    EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"+7"}));
    EXPECT_FLOAT_EQ(to.GetLastCard()->RectTransform().AnchoredPosition().y, TutorialBoardView::ColumnsY - 2 * 46.0f);

    // The hand points where the run went, comes back to rest, and after a pause the slide starts again.
    Step(TutorialBoardView::HandPause + d + TutorialBoardView::LoopPause + 0.1f);
    EXPECT_TRUE(board->IsAnimating());
    EXPECT_EQ(board->GetStack(CardLocation::Board, 1).Cards().size(), 3u) << "the slide is laid out again";
    EXPECT_FALSE(board->GetStack(CardLocation::Board, 1).GetCard(0)->IsOpened());
    EXPECT_EQ(board->HandView().AnchoredPosition(), TutorialBoardView::StartHandPosition);
}

// A deal puts the stock's cards one on each column, in column order, and turns each face up once it is down.
TEST_F(TutorialBoardViewTest, AStockDealLandsOneCardFaceUpOnTheEndOfEachColumn) {
    TutorialSlideData data;
    for (int column = 0; column < 6; ++column) {
        data.Columns.push_back(Stack{{Down(CardSuit::Club, 1), Up(CardSuit::Heart, 13 - column)}});
        data.Stocks.resize(1);
        data.Stocks[0].Cards.push_back(Down(CardSuit::Spade, column + 1));
    }
    data.Moves = {{CardLocation::Stock, 0, 0, CardLocation::Board, 0}};
    Show({data});
    const std::vector<TutorialCardView*> dealt = board->GetStack(CardLocation::Stock, 0).Cards();
    ASSERT_EQ(dealt.size(), 6u);
    const float d = settings.Value().MoveDuration * 2.0f;
    Step(TutorialBoardView::HandPause + d + TutorialBoardView::HandPause + 6 * TutorialBoardView::DealStagger + d +
         TutorialBoardView::HandPause + 2 * settings.Value().HalfFlipDuration + 0.1f);
    EXPECT_FALSE(board->GetStack(CardLocation::Stock, 0).HasCards());
    for (int column = 0; column < 6; ++column) {
        const TutorialCardsStackView& stack = board->GetStack(CardLocation::Board, column);
        ASSERT_EQ(stack.Cards().size(), 3u) << column;
        const TutorialCardView* card = stack.GetLastCard();
        EXPECT_EQ(card, dealt[std::size_t(column)]) << "column " << column << " took the stock's card " << column;
        EXPECT_TRUE(card->IsOpened()) << column;
        EXPECT_FLOAT_EQ(card->RectTransform().AnchoredPosition().y, TutorialBoardView::ColumnsY - 20.0f - 46.0f);
        EXPECT_EQ(card->RectTransform().AnchoredPosition().x, stack.GetStartAnchoredPosition().x);
        EXPECT_GT(card->RectTransform().SiblingIndex(), stack.GetCard(1)->RectTransform().SiblingIndex())
            << "the dealt card lies over the column's own";
    }
    EXPECT_TRUE(ShownLabels().empty()) << "dealt cards earn nothing";
}

// A whole run flies home card by card, Ace first; each landing earns the points of a completed card, and only the
// King stays in sight on the foundation.
TEST_F(TutorialBoardViewTest, ARunLiftedToTheFoundationFliesHomeAceFirstAndLeavesItsKingOnTop) {
    TutorialSlideData data;
    data.Foundations = {Stack{}};
    Stack run{{Down(CardSuit::Club, 3)}};
    for (int value = 13; value >= 1; --value) {
        run.Cards.push_back(Up(CardSuit::Spade, value));
    }
    data.Columns = {run};
    data.Moves = {{CardLocation::Board, 0, 1, CardLocation::Foundation, 0}};
    Show({data});
    const TutorialCardsStackView& foundation = board->GetStack(CardLocation::Foundation, 0);
    // Just after the King has landed, while the points of every card still rise.
    Step(TutorialBoardView::HandPause + settings.Value().MoveToFoundationDelay * 12 +
         settings.Value().MoveToFoundationDuration + 0.05f);
    ASSERT_EQ(foundation.Cards().size(), 13u);
    EXPECT_EQ(foundation.Cards().front()->CardData().Value, CardValue::Ace);
    for (const TutorialCardView* card : foundation.Cards()) {
        EXPECT_EQ(card->IsShown(), card->CardData().Value == CardValue::King) << int(card->CardData().Value);
        EXPECT_EQ(card->RectTransform().AnchoredPosition(), foundation.GetStartAnchoredPosition());
    }
    std::vector<std::string> labels = ShownLabels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "+11"), 13);
    Step(settings.Value().MoveDuration * 2.0f + 0.2f);
    EXPECT_TRUE(board->GetStack(CardLocation::Board, 0).GetCard(0)->IsOpened()) << "the card under the run turns";
}

// Hidden, the board stops half a second later, hand back at rest and cards away; shown again before that, it goes
// on from its first layout.
TEST_F(TutorialBoardViewTest, TheBoardStopsHalfASecondAfterItIsHiddenUnlessItIsShownAgainFirst) {
    TutorialSlideData data;
    data.Columns = {Stack{{Up(CardSuit::Club, 7)}}, Stack{{Up(CardSuit::Heart, 6)}}};
    data.Moves = {OnBoard(1, 0, 0)};
    Show({data});
    board->Deactivated();
    Step(0.3f);
    board->Activated();
    Step(0.4f);
    EXPECT_TRUE(board->IsAnimating()) << "the stop of the earlier hiding was called off";
    board->Deactivated();
    Step(TutorialBoardView::StopDelay + 0.05f);
    EXPECT_FALSE(board->IsAnimating());
    EXPECT_EQ(board->HandView().AnchoredPosition(), TutorialBoardView::StartHandPosition);
    for (const auto& card : board->CardViews()) {
        EXPECT_FALSE(card->IsShown());
    }
}

// The slide index past the slides (the rules' own pages) hides the board.
TEST_F(TutorialBoardViewTest, ASlideIndexPastTheSlidesHidesTheBoard) {
    TutorialSlideData data;
    data.Columns = {Stack{{Up(CardSuit::Club, 7)}}};
    Show({data});
    EXPECT_TRUE(board->Root().ActiveSelf());
    slide.SetValue(1);
    Step(kFrame);
    EXPECT_FALSE(board->Root().ActiveSelf());
    EXPECT_FALSE(board->IsAnimating());
    slide.SetValue(0);
    Step(kFrame);
    EXPECT_TRUE(board->Root().ActiveSelf());
    EXPECT_TRUE(board->CardViews()[0]->IsShown());
}

}  // namespace
}  // namespace tenfold
