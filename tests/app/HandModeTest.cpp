/*
 * Checks that the table can be mirrored for the left hand without mirroring the cards on it.
 * Switching hands gives the board's content a negative x scale, so the tests compare screen
 * positions, the sign of matrix determinants and captured pixels before and after. They then play
 * on the mirrored table with drags, taps, hints and a wand run, and follow the setting through the
 * settings popup and a restart. Positions are read only after the board has settled, since cards
 * in flight have no final place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// Left-hand mode and the board's frame in the whole game, driven through SDL's event queue as a player would.
class HandModeTest : public GameSessionTest {
protected:
    // Each test begins with the first deal laid out in a window 720 wide, which is where the
    // literal 720 and its middle, 360, in the checks come from.
    HandModeTest() : GameSessionTest("hand") { StartAndWaitForBoard(Options()); }

    Camera& MainCamera() { return driver->App().MainScene().MainCamera(); }
    // The setting is changed directly, without the settings popup, and two frames pass before any
    // position is read.
    void SetLeftHanded() {
        Game().RightHandedMode().SetValue(false);
        driver->Step(2);
    }
    // Steps before it looks, so that input just sent has a frame to take effect. Three things must
    // be over together: the input lock, the animation queue and the movement of single card views.
    // After 900 frames it gives up silently, and the caller's own checks show whether the board
    // got there.
    void Settle() {
        for (int frame = 0; frame < 900; ++frame) {
            driver->Step();
            if (!Game().Inputs().IsInputsLocked() && Game().Animations().IsEmpty() && !IsAnyCardMoving()) {
                break;
            }
        }
        driver->Step(10);
    }
    bool IsAnyCardMoving() {
        for (const CardView* view : Game().Board().CardViews()) {
            if (view->IsAnimating()) {
                return true;
            }
        }
        return false;
    }
    // The inside of a card as drawn, clear of its rounded corners, which show the table behind them.
    PixelImage CardPixels(const PixelImage& screen, const Card& card) {
        // The size goes from world units to pixels and is cut to 0.8 around the centre: a card 100
        // pixels wide gives a crop of 80, with 10 left off at each side. The absolute value keeps
        // the width positive when the x scale is negative. The card must lie uncovered, or the
        // crop shows its neighbours.
        const CardView& view = *Game().Board().ViewOf(card);
        const Vector2 centre = ScreenOf(card);
        const float ppu = MainCamera().PixelsPerUnit();
        const int width = static_cast<int>(view.Size().x * std::abs(view.DefaultScale().x) * ppu * 0.8f);
        const int height = static_cast<int>(view.Size().y * view.DefaultScale().y * ppu * 0.8f);
        PixelImage crop(width, height);
        // Rounded to the nearest pixel rather than cut off, so both captures are cropped around
        // the centre in the same way wherever the card stands.
        const int left = static_cast<int>(std::lround(centre.x - width * 0.5f));
        const int top = static_cast<int>(std::lround(centre.y - height * 0.5f));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                crop.SetPixel(x, y, screen.GetPixel(left + x, top + y));
            }
        }
        return crop;
    }
    // The differences of red, green and blue are added up, and a pixel counts above 0.05: 0.02 in
    // each channel makes 0.06 and counts, 0.01 in each does not. Both loops run over the size of
    // `a`, so `b` must be at least as large.
    static int DifferingPixels(const PixelImage& a, const PixelImage& b) {
        int differing = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const Color p = a.GetPixel(x, y);
                const Color q = b.GetPixel(x, y);
                differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f ? 1 : 0;
            }
        }
        return differing;
    }
};

TEST_F(HandModeTest, LeftHandedModeMirrorsTheTableWhileEveryFaceReadsTheRightWayRound) {
    // The last card of a column has nothing lying over it, so its whole face can be compared.
    const Card& last = *Game().Cards().GetCardsInColumn(9).back();
    const Card& stockTop = *Game().Cards().GetCardsInStock().back();
    const float stockX = ScreenOf(stockTop).x;
    const float lastX = ScreenOf(last).x;
    ASSERT_GT(stockX, 360.0f) << "the stock starts on the right";
    const PixelImage rightHanded = CardPixels(driver->Capture(), last);

    SetLeftHanded();
    // Mirroring about the middle of the window takes x to 720 - x, so a stock at 600 would move to
    // 120.
    EXPECT_NEAR(ScreenOf(stockTop).x, 720.0f - stockX, 1.0f) << "the stock changes sides";
    EXPECT_NEAR(ScreenOf(last).x, 720.0f - lastX, 1.0f) << "the last column is now the leftmost";
    // The content's negative x scale alone would make the determinant negative and the face
    // reversed. It is positive only if a second flip cancels the first, as -1 times -1 gives 1.
    // Views that hold no card are passed over.
    for (const CardView* view : Game().Board().CardViews()) {
        if (view->CardData() != nullptr) {
            EXPECT_GT(view->WorldMatrix().Determinant(), 0.0f) << view->Name() << " is drawn mirrored";
        }
    }
    const PixelImage screen = driver->Capture();
    EXPECT_LT(DifferingPixels(CardPixels(screen, last), rightHanded), 20)
        << "the same card shows the same picture on the other side";
    driver->Screenshot(Output("left_handed_720x1280.png"));

    // The hint's ghost cards, shown only now, read the right way round from their first frame.
    Game().Hints().UseNextHint(false);
    ASSERT_TRUE(Game().Hint().IsShowing());
    for (const HintCardView* ghost : Game().Hint().CardViews()) {
        if (ghost->ActiveInHierarchy()) {
            EXPECT_GT(ghost->WorldMatrix().Determinant(), 0.0f);
        }
    }
    driver->Step(30);
    driver->Screenshot(Output("left_handed_hint_720x1280.png"));

    // The hand changed while ten cards fly out of the stock and flip: every one still ends the right way round.
    driver->Tap(ScreenOf(*Game().Cards().GetCardsInStock().back()));
    driver->Step(40);
    Game().RightHandedMode().SetValue(true);
    Settle();
    // The 54 cards of the first deal and the ten from the stock, so none was lost when the hand
    // changed in mid-flight.
    EXPECT_EQ(Game().Cards().GetCardsOnBoard().size(), 64u);
    for (const CardView* view : Game().Board().CardViews()) {
        if (view->CardData() != nullptr && view->CardData()->IsOnBoard()) {
            EXPECT_GT(view->WorldMatrix().Determinant(), 0.0f) << view->Name() << " is drawn mirrored";
        }
    }
}

TEST_F(HandModeTest, DragsTapsAndHintsLandOnTheRightColumnsWhenMirrored) {
    SetLeftHanded();
    auto legal = LegalSingleMove();
    ASSERT_TRUE(legal);
    auto [card, to] = *legal;
    // Read before the drag, while the column's last card is still the one to drop onto.
    const Vector2 target = ScreenOf(*Game().Cards().GetCardsInColumn(to).back());
    driver->Drag(ScreenOf(*card), target, 8);
    Settle();
    EXPECT_EQ(card->Column(), to);
    // Compared in world coordinates, where a card in its pile shares the x of its column view
    // whichever hand is set.
    EXPECT_NEAR(Game().Board().ViewOf(*card)->WorldPosition().x,
                Game().Board().ColumnViews()[std::size_t(to)]->Position().x, 1e-3f);

    const auto hint = Game().Hints().GetNextMoveHint();
    ASSERT_TRUE(hint);
    // A hint that deals from the stock has no single column to glide to, so this part runs only
    // for a move between columns.
    if (hint->FromLocation() == CardLocation::Board) {
        Game().Hints().UseNextHint(false);
        driver->Step(44);
        const Card& onto = *Game().Cards().GetCardsInColumn(hint->ToColumnId()).back();
        EXPECT_NEAR(Game().Hint().MainView().WorldPosition().x, Game().Board().ViewOf(onto)->WorldPosition().x, 1e-3f)
            << "the ghost glides to the hinted column on screen";
        driver->Step(30);
    }

    // The drag has changed the table, so a legal move is looked up again. The expected target is
    // asked for before the tap, because afterwards the card has already moved.
    legal = LegalSingleMove();
    ASSERT_TRUE(legal);
    Card* tapped = legal->first;
    const auto expected = Game().Hints().GetNextMoveForCard(*tapped);
    ASSERT_TRUE(expected);
    driver->Tap(ScreenOf(*tapped));
    Settle();
    EXPECT_EQ(tapped->Column(), expected->ToColumnId());
    EXPECT_NEAR(Game().Board().ViewOf(*tapped)->WorldPosition().x,
                Game().Board().ColumnViews()[std::size_t(expected->ToColumnId())]->Position().x, 1e-3f);

    // A tap on a card that cannot move folds its column; the card view reaches the board through its reference.
    ASSERT_EQ(Game().BoardReference().objectReference, &Game().Board());
    const Card& covered = *Game().Cards().GetCardsInColumn(0).front();
    ASSERT_FALSE(covered.IsInteractable());
    const CardView& coveredView = *Game().Board().ViewOf(covered);
    // The other cards of the column hide this one's middle, so the tap goes to the strip that
    // stays in sight: the top edge is the centre plus half the height, and the tap lands 0.1 units
    // below it. With the centre at 2 and a height of 1.4, that is 2.6.
    const float top = coveredView.WorldPosition().y + coveredView.Size().y * coveredView.DefaultScale().y * 0.5f;
    driver->Tap(MainCamera().WorldToScreenPoint({coveredView.WorldPosition().x, top - 0.1f}));
    driver->Step(2);
    EXPECT_TRUE(Game().Board().ColumnViews()[0]->Collapsed());
}

TEST_F(HandModeTest, AWandRunFliesToTheMirroredFoundationAndEachLandingFlashes) {
    SetLeftHanded();
    driver->Tap(driver->PointOf(Game().Bars().Bottom().MagicWand().ThisButton()));
    const auto& flashes = Game().FoundationHighlights().HighlightViews();
    // Stops as soon as a third flash view exists, so the picture is taken while the run is still
    // landing. `flashes` is a reference and grows along with the game's own list.
    for (int frame = 0; frame < 300 && flashes.size() < 3; ++frame) {
        driver->Step();
    }
    driver->Screenshot(Output("left_handed_run_landing_720x1280.png"));
    Settle();
    ASSERT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 13);
    const auto& run = Game().Cards().GetCardsInFoundationColumn(0);
    const CardView& king = *Game().Board().ViewOf(*run.back());
    EXPECT_GT(MainCamera().WorldToScreenPoint(king.WorldPosition()).x, 360.0f)
        << "the foundations lie on the right for the left hand";
    for (const CardPtr& card : run) {
        EXPECT_NEAR(Game().Board().ViewOf(*card)->WorldPosition().x, king.WorldPosition().x, 1e-3f);
    }
    ASSERT_FALSE(flashes.empty());
    // Thirteen cards land, so a separate view for each landing would make the two sizes equal.
    EXPECT_LT(flashes.size(), run.size()) << "finished flashes are reused for later landings";
    for (const FoundationContainerHighlightView* flash : flashes) {
        EXPECT_NEAR(flash->WorldPosition().x, king.WorldPosition().x, 1e-3f);
        EXPECT_FALSE(flash->IsBusy());
    }
}

TEST_F(HandModeTest, TheSettingsSwitchTheHandAndTheChoiceIsKeptForTheNextRun) {
    // Tapping the toggle flips whatever is set, so the calls below go left, right and left again,
    // and their order matters. The row is looked up by its setting, and a null result ends the
    // lambda before it is used.
    const auto switchHands = [&](const std::string& screenshot) {
        Popup_Settings& settings = Game().Settings().Settings();
        settings.Open();
        driver->Step(30);
        UIToggle_Setting_Bool* hand = settings.SettingToggle(Game().RightHandedMode());
        ASSERT_NE(hand, nullptr);
        driver->Tap(driver->PointOf(hand->ThisToggle()));
        driver->Step(30);
        driver->Screenshot(Output(screenshot));
        driver->Tap(driver->PointOf(settings.CloseButton()));
        driver->Step(30);
    };
    switchHands("settings_left_hand_720x1280.png");
    EXPECT_FALSE(Game().RightHandedMode().Value());
    EXPECT_LT(Game().Board().Content().LocalScale().x, 0.0f);
    EXPECT_EQ(driver->App().UI().CurrentState(), &driver->App().GameState()) << "the settings close";

    switchHands("settings_right_hand_720x1280.png");
    EXPECT_TRUE(Game().RightHandedMode().Value());
    EXPECT_GT(Game().Board().Content().LocalScale().x, 0.0f);

    switchHands("settings_left_hand_again_720x1280.png");
    // The first game has to be gone before the second starts. Assigning the new driver directly
    // would build it while the old one still ran on the same folder.
    driver.reset();
    // The player folder is what carries the choice over; nothing here sets the hand for the second
    // game.
    HeadlessOptions options;
    options.game = true;
    options.playerFolder = folder;
    driver = std::make_unique<HeadlessDriver>(options);
    driver->Step(3);
    EXPECT_FALSE(Game().RightHandedMode().Value());
    EXPECT_LT(Game().Board().Content().LocalScale().x, 0.0f);
}

TEST_F(HandModeTest, TheFrameFadesOutWhenAGameIsWonAndBackWithTheNextDeal) {
    SetLeftHanded();
    // A node without a group counts as fully opaque, so a bar that has not been given one yet
    // reads as 1.
    const auto alpha = [](Node& node) { return node.Group() ? node.Group()->alpha : 1.0f; };
    SpriteRenderer& placeholder = Game().Board().ColumnViews()[0]->Placeholder();
    // The event is raised by itself, without a won deal, so only its listeners act and the cards
    // stay where they are. Twelve frames catch the fade partway; after 32 it must be complete.
    Game().GameCompleted().Invoke();
    driver->Step(12);
    EXPECT_GT(alpha(Game().TopBar()), 0.1f) << "a fade, not a cut";
    EXPECT_LT(alpha(Game().TopBar()), 0.9f);
    driver->Step(20);
    EXPECT_FLOAT_EQ(alpha(Game().TopBar()), 0.0f);
    EXPECT_FLOAT_EQ(alpha(Game().BottomBar()), 0.0f);
    EXPECT_FLOAT_EQ(alpha(placeholder), 0.0f);
    EXPECT_LT(Game().Board().Content().LocalScale().x, 0.0f) << "the cards stay on the mirrored table";
    driver->Screenshot(Output("game_completed_frame_720x1280.png"));

    Game().NewGameStarted().Invoke();
    driver->Step(30);
    EXPECT_FLOAT_EQ(alpha(Game().TopBar()), 1.0f);
    EXPECT_FLOAT_EQ(alpha(Game().BottomBar()), 1.0f);
    EXPECT_FLOAT_EQ(alpha(placeholder), 1.0f);
    // The new game brings back the frame but leaves the mirroring as it was, at exactly -1.
    EXPECT_FLOAT_EQ(Game().Board().Content().LocalScale().x, -1.0f);
}

}  // namespace
}  // namespace tenfold
