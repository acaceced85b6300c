/*
 * Wins a game by a debug call and follows the animation from there: the cards gather on anchors,
 * the anchors carry them over the screen, the completion event is raised and the card views return
 * to the board. Start has to come first, since it builds the driver and subscribes to that event;
 * the count and time it records serve the tests. Where a theme is chosen, that happens between
 * Start and Win, because Win returns with the animation's screen already in front. Shapes move
 * their anchors round a path while the fountain plays a clip, yet both are held to the same
 * gathering and homecoming checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameSessionTest.h"
#include "board/WinAnimationShape.h"

namespace tenfold {
namespace {

// The win animation of a won game in the whole game, stepped frame by frame at 60 frames a second.
class WinAnimationTest : public GameSessionTest {
protected:
    WinAnimationTest() : GameSessionTest("winanim") {}

    void Start(int width = 720, int height = 1280) {
        StartAndWaitForBoard(Options(width, height));
        completions = 0;
        // The time is taken inside the event, so it is that of the frame which raised it, however
        // many frames later the test looks.
        _watch = Game().Flow().WinAnimationCompleted().Subscribe([this] {
            ++completions;
            completedAt = Now();
        });
    }
    double Now() { return driver->App().Frames().Time().time; }
    // Ends this game and starts the next one as a new player.
    void Restart() {
        // The subscription is dropped while the game whose event it hangs on still exists, and the
        // folder is emptied only after the driver is gone.
        _watch.Reset();
        driver.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    WinAnimationBehaviour& Behaviour() { return Game().WinAnimation().Behaviour(); }
    WinAnimationShape& Shape(const std::string& id) {
        for (const auto& shape : Behaviour().Shapes()) {
            if (shape->ID() == id) {
                return *shape;
            }
        }
        ADD_FAILURE() << "no shape " << id;
        return *Behaviour().Shapes().front();
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        // The condition is tested before the first step and once more on return, so it may be met
        // with no step at all or on the very last one. It is called many times and should change
        // nothing.
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    // The game is won; returns once the win animation's screen is in front.
    void Win() {
        Game().Moves().Debug_CompleteGame();
        ASSERT_TRUE(
            StepUntil([&] { return driver->App().UI().CurrentState() == &Game().Flow().WinAnimationState(); }, 120));
    }
    const CardView& ViewOf(const Card& card) { return *Game().Board().ViewOf(card); }
    Vector2 OnScreen(const Node& node) { return driver->App().MainScene().NodeToScreen(node).Apply({0.0f, 0.0f}); }
    void ExpectEveryCardViewHomeAndHidden(const std::string& after) {
        for (const CardView* view : Game().Board().CardViews()) {
            EXPECT_EQ(view->Parent(), &Game().Board().Content()) << after << ": " << view->Name();
            EXPECT_FALSE(view->ActiveSelf()) << after << ": " << view->Name();
            EXPECT_EQ(view->LocalScale(), (Vector2{0.0f, 0.0f})) << after << ": " << view->Name();
        }
    }
    // Where each card gathers: its index in the list the animation deals from, round-robin over the anchors, and
    // its drawing order, the card's value in each group of thirteen, later groups above, twice over for the card.
    void ExpectGatheredRoundRobin(const std::vector<const Card*>& cards, const std::vector<UINode*>& anchors) {
        // Guards the modulo below, which would otherwise divide by zero. With 12 anchors, card 12
        // is back on anchor 0.
        ASSERT_FALSE(anchors.empty());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const CardView& view = ViewOf(*cards[i]);
            EXPECT_EQ(view.Parent(), anchors[i % anchors.size()]) << "card " << i;
            // Whole division numbers the groups of 104 cards from 1 to 8: an Ace at index 0 draws
            // at 2 * 1 * 1 = 2, a King at index 103 at 2 * 13 * 8 = 208.
            EXPECT_EQ(view.CurrentSortingOrder(), 2 * cards[i]->ValueNumber() * (int(i) / 13 + 1)) << "card " << i;
            EXPECT_LT(Vector2::Distance(OnScreen(view), OnScreen(*view.Parent())), 1.0f) << "on its anchor: " << i;
        }
    }
    std::vector<const Card*> StoredOrder() {
        std::vector<const Card*> cards;
        for (const auto& card : Game().Cards().AvailableCards()) {
            cards.push_back(card.get());
        }
        return cards;
    }
    std::vector<const Card*> FoundationOrder() {
        const auto cards = Game().Cards().GetCardsInFoundations(false);
        return {cards.begin(), cards.end()};
    }

    int completions = 0;
    double completedAt = 0.0;

private:
    ScopedSubscription _watch;
};

TEST_F(WinAnimationTest, TheDefaultHeartGathersTheCardsRoundRobinRunsSevenSecondsThenTheWinMessageFollows) {
    Start();
    Win();
    WinAnimationShape& heart = Shape("heart");
    ASSERT_TRUE(StepUntil([&] { return heart.IsRunning(); }, 2)) << "the default plays on the next frame";
    const double started = Now();
    driver->Step(30);
    ExpectGatheredRoundRobin(StoredOrder(), heart.Anchors());
    // The positions are copied out as values, since the anchors themselves go on moving; 60 frames
    // later each anchor must be far from its copy.
    const std::vector<Vector2> gathered = [&] {
        std::vector<Vector2> at;
        for (const UINode* anchor : heart.Anchors()) {
            at.push_back(anchor->AnchoredPosition());
        }
        return at;
    }();
    driver->Step(60);
    driver->Screenshot(Output("win_heart_720x1280.png"));
    for (std::size_t k = 0; k < gathered.size(); ++k) {
        EXPECT_GT(Vector2::Distance(heart.Anchors()[k]->AnchoredPosition(), gathered[k]), 50.0f)
            << "anchor " << k << " runs round the shape";
    }
    // Stops just short of seven seconds, or sooner if the event comes early, so that the next
    // check can tell early from on time. Ten more frames are then left for the event.
    ASSERT_TRUE(StepUntil([&] { return completions > 0 || Now() - started >= 6.99; }));
    EXPECT_EQ(completions, 0) << "not before 7 s";
    ASSERT_TRUE(StepUntil([&] { return completions > 0; }, 10));
    EXPECT_NEAR(completedAt - started, 7.0, 2.5 / 60.0);
    EXPECT_FALSE(heart.IsRunning());
    ExpectEveryCardViewHomeAndHidden("the end");
    ASSERT_TRUE(StepUntil([&] { return driver->App().UI().CurrentState() == &Game().GameOver().PopupState(); }, 60))
        << "the game-over screen follows";
    // It opens unseen, in the frame the cards went home in, and fades in from the next: the whole-screen redraw of
    // the fade's start would not fit in the frame that also lays the screen out.
    const CanvasGroup* gameOver = Game().GameOver().Popup().Root().Group();
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(gameOver->alpha, 0.0f) << "the frame it opens in";
    driver->Step();
    EXPECT_GT(gameOver->alpha, 0.0f) << "the next frame";
    WatchGameOverCeremony();
    EXPECT_EQ(completions, 1);

    // Its new game button deals the next game, whose cards fly out of the stock as every deal's do.
    driver->Tap(driver->PointOf(Game().GameOver().Popup().NewGameButton()));
    int flying = 0;
    for (int frame = 0; frame < 60; ++frame) {
        driver->Step();
        const auto& views = Game().Board().CardViews();
        flying = std::max(flying, int(std::count_if(views.begin(), views.end(), [](const CardView* view) {
                                      return view->IsMoving();
                                  })));
    }
    // The deal sends them out one after another, several in the air at once.
    EXPECT_GE(flying, 5) << "the win animation leaves the card views animating the model's moves again";
    EXPECT_TRUE(StepUntil([&] { return Game().BoardInitialized().Value(); }));
}

TEST_F(WinAnimationTest, TheFountainGathersTheFoundationsStartsOnceTheCardsAreOnTheirWayAndEndsAfterTwoSeconds) {
    Start();
    Game().WinAnimation().ThemeIds().SetValue({"fountain"});
    Win();
    WinAnimatorHandler& clips = Behaviour().Animator();
    // The clip is played on the frame after the start, which counts the two seconds.
    ASSERT_TRUE(StepUntil([&] { return clips.CurrentState() == "fountain"; }, 3));
    const double started = Now() - HeadlessDriver::kFrameTime;
    EXPECT_EQ(clips.Speed(), 0.0f);
    driver->Step(30);
    const auto cards = FoundationOrder();
    ASSERT_EQ(cards.size(), 104u);
    ExpectGatheredRoundRobin(cards, {clips.Anchors().begin(), clips.Anchors().begin() + 12});
    for (std::size_t i = 0; i < 13; ++i) {
        // The conditions find the Ace and the King wherever they stand in their group, so the
        // check does not depend on whether a run is listed upwards or downwards.
        if (cards[i]->ValueNumber() == 1) {
            EXPECT_EQ(ViewOf(*cards[i]).CurrentSortingOrder(), 2) << "the Ace of the first run";
        }
        if (cards[91 + i]->ValueNumber() == 13) {
            EXPECT_EQ(ViewOf(*cards[91 + i]).CurrentSortingOrder(), 208) << "the King of the eighth run";
        }
    }
    EXPECT_EQ(clips.Speed(), 0.0f) << "the clip waits 0.01 s a card";
    ASSERT_TRUE(StepUntil([&] { return clips.Speed() == 1.0f; }, 60));
    // 104 cards at 0.01 s each make 1.04 s, to which the frame between the start and the clip is
    // added; the slack is a frame and a half.
    EXPECT_NEAR(Now() - started, HeadlessDriver::kFrameTime + 1.04, 1.5 / 60.0);
    driver->Step(40);
    driver->Screenshot(Output("win_fountain_720x1280.png"));
    ASSERT_TRUE(StepUntil([&] { return completions > 0; }, 120));
    EXPECT_NEAR(completedAt - started, 2.0, 1.5 / 60.0);
    ExpectEveryCardViewHomeAndHidden("the end");
    driver->Step(180);
    EXPECT_EQ(completions, 1);
}

TEST_F(WinAnimationTest, StoppedEarlyEitherKindCompletesOnceAndEveryCardViewGoesHomeHidden) {
    for (const char* id : {"fountain", "heart"}) {
        SCOPED_TRACE(id);
        Start();
        Game().WinAnimation().ThemeIds().SetValue({id});
        Win();
        // One second in, the fountain's clip is still held and the heart is running, so the stop
        // catches the two kinds in different phases.
        driver->Step(60);
        ASSERT_EQ(completions, 0);
        Behaviour().StopAnimation();
        driver->Step(2);
        EXPECT_EQ(completions, 1) << "on the frame after the stop";
        ExpectEveryCardViewHomeAndHidden("stopped");
        // Ten seconds outlast the heart's seven and the fountain's two, so an ending left pending
        // by the stop would show up as a second completion.
        driver->Step(600);
        EXPECT_EQ(completions, 1) << "and never again";
        Restart();
    }
}

// The moment looked at has to fall mid-flight. The fountain's clip is released after about 1.05 s
// and ends at 2 s, and 110 frames, or 1.83 s, lie between; for the shapes, 120 frames are 2 s of
// their seven. Only the views' origins are checked against the screen, not their edges.
TEST_F(WinAnimationTest, OnATallPhoneTheShapesAndTheFountainStayOnScreen) {
    for (const char* id : {"heart", "star", "fountain"}) {
        SCOPED_TRACE(id);
        Start(1080, 2400);
        Game().WinAnimation().ThemeIds().SetValue({id});
        Win();
        // Mid-flight: the shapes' first trip, the fountain's jets on their way up.
        driver->Step(std::string(id) == "fountain" ? 110 : 120);
        for (const CardView* view : Game().Board().CardViews()) {
            if (view->ActiveSelf()) {
                const Vector2 at = OnScreen(*view);
                EXPECT_TRUE(at.x > 0.0f && at.x < 1080.0f && at.y > 0.0f && at.y < 2400.0f) << view->Name();
            }
        }
        driver->Screenshot(Output(std::string("win_") + id + "_1080x2400.png"));
        // Gone mid-flight, the game takes its card views back from the anchors first.
        Restart();
    }
}

TEST_F(WinAnimationTest, ThreeAnchorsTakeEveryThirdCardAndACardKeepsItsPlaceOnScreenAsItChangesParent) {
    Start();
    UINode& layer = driver->App().ScreensLayer().AddChild<UINode>("Triangle");
    layer.Stretch();
    {
        // The inner block ends the shape before the layer it was given as parent is detached. It
        // raises the game's own completion event, so the counter set up in Start counts this shape
        // too.
        WinAnimationShape triangle(
            WinAnimationShape::Refs{
                .parent = layer,
                .cardsManager = Game().Cards(),
                .boardViewReference = Game().BoardReference(),
                .routines = driver->App().Routines(),
                .tweens = driver->App().Tweens(),
                .onWinAnimationCompletedEvent = Game().Flow().WinAnimationCompleted(),
            },
            {"triangle", {{0.0f, 300.0f}, {260.0f, -150.0f}, {-260.0f, -150.0f}}});
        // A face-up card of the board, seen as the player sees it.
        const Card& shown = *Game().Cards().GetCardsInColumn(3).back();
        const CardView& view = ViewOf(shown);
        const Affine2D before = driver->App().MainScene().NodeToScreen(view);
        std::optional<Affine2D> atTheChange;
        // The hook looks on each frame and keeps the first transform seen under a new parent; once
        // the optional is filled, later frames cannot overwrite it after the card has moved on.
        const auto hook = driver->App().Frames().AddHook(FramePhase::Update, [&](float) {
            if (!atTheChange && view.Parent() != &Game().Board().Content()) {
                atTheChange = driver->App().MainScene().NodeToScreen(view);
            }
        });
        triangle.ProcessWinAnimation();
        driver->Step(30);
        // Removed before the assertion: the hook captures locals by reference, and a failed ASSERT
        // would return with it still in place.
        driver->App().Frames().RemoveHook(hook);
        ASSERT_TRUE(atTheChange);
        EXPECT_LT(Vector2::Distance(atTheChange->Apply({0, 0}), before.Apply({0, 0})), 0.5f);
        // The determinant is the factor by which the transform scales areas. Its sign only tells
        // of a mirrored axis, so sizes are compared without it, to one part in a thousand.
        const float area = std::abs(before.Determinant());
        EXPECT_NEAR(std::abs(atTheChange->Determinant()), area, 1e-3f * area) << "the same size on screen";
        const auto cards = StoredOrder();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(ViewOf(*cards[i]).Parent(), triangle.Anchors()[i % 3]) << "card " << i;
        }
        triangle.StopAnimation();
        // No step lies in between: the shape raises the event within StopAnimation itself.
        EXPECT_EQ(completions, 1);
        ExpectEveryCardViewHomeAndHidden("stopped");
    }
    driver->App().ScreensLayer().DetachChild(layer);
}

}  // namespace
}  // namespace tenfold
