/*
 * Listens to the consequences announced for each move and checks which columns to refresh, which
 * card turns up and when. A move that completes a run is followed by a second announcement for the
 * lift to the foundation. If the board flies runs home, the card under the run stays down until
 * the run lands, either through onRunLandedEvent or because a later move settles it first. The
 * order of the heard entries is therefore part of what is tested.
 */
#include "RulesFixture.h"

namespace tenfold::test {
namespace {

const char* const kSpadesToTwo = "Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s";

class MoveConsequencesTest : public RulesFixture {
protected:
    MoveConsequencesTest()
        : subscription(
              onMoveConsequencesEvent.Subscribe([this](const Move& move, const MoveConsequences& consequences) {
                  heard.push_back({move, consequences});
              })) {}

    struct Heard {
        Move move;
        MoveConsequences consequences;
    };
    std::vector<Heard> heard;
    // Declared after heard so that it is destroyed first, and the handler cannot write into a list
    // that is already gone.
    ScopedSubscription subscription;
};

TEST_F(MoveConsequencesTest, EachKindOfMoveRefreshesItsColumnsAndNamesTheCardItUncovers) {
    struct Case {
        const char* name;
        std::function<void()> play;
        ColumnRefresh refresh;
        bool revealsNineOfDiamonds;
        const char* firstColumnAfter;
    };
    Layout({"?9d 5s", "6h", "8c"}, {"2d 3d 4d"});
    const int nine = CardAt(0, 0).ID();
    // The cases run in order on one board, each starting from what the one before left. The card
    // is looked up when the case is played, not when this table is built.
    const std::vector<Case> cases{
        {"a move that uncovers a card", [this] { movesManager.DoMoveToColumn(CardAt(0, 1), 1, MoveType::General); },
         ColumnRefresh::FromAndTo, true, "9d"},
        {"its undo", [this] { movesManager.UndoLatestMove(); }, ColumnRefresh::FromAndTo, false, "?9d 5s"},
        {"a deal", [this] { movesManager.UseCardsFromStock(); }, ColumnRefresh::Every, false, "?9d 5s 2d"},
        {"the deal's undo", [this] { movesManager.UndoLatestMove(); }, ColumnRefresh::Every, false, "?9d 5s"},
    };
    for (const Case& test : cases) {
        heard.clear();
        test.play();
        ASSERT_EQ(heard.size(), 1u) << test.name;
        const MoveConsequences& consequences = heard[0].consequences;
        EXPECT_EQ(consequences.refresh, test.refresh) << test.name;
        EXPECT_FALSE(consequences.goesToFoundation) << test.name;
        EXPECT_EQ(consequences.revealedCardId, test.revealsNineOfDiamonds ? nine : -1) << test.name;
        EXPECT_EQ(Column(0), test.firstColumnAfter) << test.name;
    }
}

TEST_F(MoveConsequencesTest, WithoutAFlightALiftedRunUncoversItsCardAtOnce) {
    Layout({std::string("?9d ") + kSpadesToTwo, "As"});
    movesManager.DoMoveToColumn(CardAt(1, 0), 0, MoveType::General);
    // The first entry is the ace's own move and the second the lift it causes. With no flight the
    // lift counts as landed at once, so it names the uncovered card itself and no separate landing
    // follows.
    ASSERT_EQ(heard.size(), 2u);
    const MoveConsequences& lift = heard[1].consequences;
    EXPECT_TRUE(lift.goesToFoundation);
    EXPECT_EQ(lift.foundation, 0);
    EXPECT_EQ(lift.refreshOnLanding, ColumnRefresh::FromAndTo);
    EXPECT_TRUE(lift.landed);
    EXPECT_FALSE(lift.isLanding);
    EXPECT_EQ(lift.revealedCardId, CardAt(0, 0).ID());
    EXPECT_EQ(Column(0), "9d");
}

TEST_F(MoveConsequencesTest, AFlownRunUncoversItsCardWhenItLandsAndOnlyThen) {
    board.fliesRunsHome = true;
    Layout({std::string("?9d ") + kSpadesToTwo, "As"});
    movesManager.DoMoveToColumn(CardAt(1, 0), 0, MoveType::General);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].consequences.landed);
    EXPECT_EQ(Column(0), "?9d") << "the card stays down while the run flies";

    // A copy, because clearing the list below destroys the entry it comes from.
    const Move lift = heard[1].move;
    heard.clear();
    onRunLandedEvent.Invoke(lift);
    EXPECT_EQ(Column(0), "9d");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].consequences.isLanding);
    EXPECT_EQ(heard[0].consequences.revealedCardId, CardAt(0, 0).ID());

    heard.clear();
    onRunLandedEvent.Invoke(lift);
    EXPECT_TRUE(heard.empty()) << "a run lands once";
}

// The second lift of one move settles the first, as any later move does; each run's card is uncovered and scored
// once, and the second waits for its own landing.
TEST_F(MoveConsequencesTest, TwoRunsLiftedByOneMoveEachUncoverTheirOwnCardOnce) {
    board.fliesRunsHome = true;
    // The hearts already lie as a whole run in column 1, and Layout does not lift them. The ace
    // completes the spades in column 0, and the check after that move finds both runs.
    Layout({std::string("?9d ") + kSpadesToTwo, std::string("?8c ") + kHearts, "As"});
    movesManager.DoMoveToColumn(CardAt(2, 0), 0, MoveType::General);
    // The four entries are the ace's move, the spades' lift, the spades' landing and the hearts'
    // lift. The landing comes third because the second lift settles the first run before it is
    // applied.
    ASSERT_EQ(heard.size(), 4u);
    const Move spades = heard[1].move;
    EXPECT_TRUE(heard[2].consequences.isLanding);
    EXPECT_EQ(heard[2].move.FromColumnId(), 0);
    const Move hearts = heard[3].move;
    ASSERT_EQ(hearts.FromColumnId(), 1);
    EXPECT_EQ(Column(0), "9d");
    EXPECT_EQ(Column(1), "?8c");

    heard.clear();
    onRunLandedEvent.Invoke(spades);
    EXPECT_TRUE(heard.empty()) << "the first run was settled already";
    onRunLandedEvent.Invoke(hearts);
    EXPECT_EQ(Column(1), "8c");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].consequences.revealedCardId, CardAt(1, 0).ID());
}

TEST_F(MoveConsequencesTest, TheNextMoveSettlesARunStillInFlightBeforeItIsApplied) {
    board.fliesRunsHome = true;
    Layout({std::string("?9d ") + kSpadesToTwo, "As", "5h", "6s"});
    movesManager.DoMoveToColumn(CardAt(1, 0), 0, MoveType::General);
    EXPECT_EQ(Column(0), "?9d");
    heard.clear();
    // No landing event is raised here. The move itself has to bring the spades home first, so the
    // landing is heard before 5h goes onto 6s.
    movesManager.DoMoveToColumn(CardAt(2, 0), 3, MoveType::General);
    EXPECT_EQ(Column(0), "9d");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].consequences.isLanding);
    EXPECT_EQ(heard[0].consequences.revealedCardId, CardAt(0, 0).ID());
    EXPECT_FALSE(heard[1].consequences.isLanding);
    EXPECT_EQ(heard[1].move.ToColumnId(), 3);
}

}  // namespace
}  // namespace tenfold::test
