#include <string>

#include "GameSessionTest.h"
#include "board/BarsLayout.h"

namespace tenfold {
namespace {

struct Shape {
    int width;
    int height;
    // A phone's notch and rounded corners, in window points.
    float notchTop;
    float notchBottom;
};

const Shape kShapes[] = {{720, 1280, 0, 0},   {1080, 2400, 110, 60}, {1280, 800, 0, 0},
                         {1920, 1080, 0, 0},  {720, 480, 0, 0}};

std::string NameOf(const Shape& shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

class WindowShapesTest : public GameSessionTest {
protected:
    WindowShapesTest() : GameSessionTest("shapes") {}

    void Start(const Shape& shape) {
        HeadlessOptions options = Options(shape.width, shape.height);
        options.safeAreaTop = shape.notchTop;
        options.safeAreaBottom = shape.notchBottom;
        StartAndWaitForBoard(options);
    }

    Rect OnScreen(const UINode& node) {
        Vector2 corners[4];
        node.GetWorldCorners(corners);
        const Affine2D toScreen = driver->App().MainScene().UI().CanvasToScreen();
        const Vector2 low = toScreen.Apply(corners[1]);
        const Vector2 high = toScreen.Apply(corners[3]);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Rect OnScreen(const CardView& view) {
        const Camera& camera = driver->App().MainScene().MainCamera();
        const Vector2 half = view.Size().Scaled(view.DefaultScale()) * 0.5f;
        const Vector2 centre = view.WorldPosition();
        const Vector2 low = camera.WorldToScreenPoint({centre.x - std::abs(half.x), centre.y + std::abs(half.y)});
        const Vector2 high = camera.WorldToScreenPoint({centre.x + std::abs(half.x), centre.y - std::abs(half.y)});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // Every card on the table lies inside the window and clear of both bars; returns how many were looked at.
    int ExpectEveryCardClearOfTheBars(const std::string& when) {
        const Rect top = OnScreen(Game().TopBar());
        const Rect bottom = OnScreen(Game().BottomBar());
        const Vector2 window = driver->App().MainWindow().LogicalSize();
        int seen = 0;
        for (const CardView* view : Game().Board().CardViews()) {
            const Card* card = view->CardData();
            if (card == nullptr) {
                continue;
            }
            ++seen;
            const Rect rect = OnScreen(*view);
            const std::string what = when + ": card " + std::to_string(card->ID()) + " at y " +
                                     std::to_string(rect.y) + ".." + std::to_string(rect.y + rect.height);
            EXPECT_LE(rect.y + rect.height, bottom.y + 0.5f) << what << ", bottom bar from " << bottom.y;
            EXPECT_GE(rect.y, top.y + top.height - 0.5f) << what << ", top bar to " << top.y + top.height;
            EXPECT_GE(rect.x, -0.5f) << what;
            EXPECT_LE(rect.x + rect.width, window.x + 0.5f) << what;
        }
        return seen;
    }

    // Taps the stock's top card, as a player would, and lets the ten cards land.
    void DealFromTheStock() {
        const auto& stock = Game().Cards().GetCardsInStock();
        ASSERT_FALSE(stock.empty());
        const std::size_t before = stock.size();
        driver->Tap(ScreenOf(*stock.back()));
        driver->Step(120);
        ASSERT_EQ(Game().Cards().GetCardsInStock().size(), before - 10);
    }
};

TEST_F(WindowShapesTest, EveryShapePlaysWithNoCardUnderABar) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(NameOf(shape));
        driver.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Start(shape);
        EXPECT_EQ(ExpectEveryCardClearOfTheBars("dealt"), 104);
        // Cards keep the board's share of their template's size once dealt.
        for (const CardView* view : Game().Board().CardViews()) {
            EXPECT_NEAR(std::abs(view->LocalScale().y), Game().Board().Settings().CardScaleCoef, 1e-4f);
        }
        // The top bar's content keeps the margin from the top edge where no notch gives room already, and only
        // the part the notch leaves where one does.
        const float scale = driver->App().MainScene().UI().ScaleFactor();
        const float menuRoom = (OnScreen(Game().Bars().Top().Menu().ThisButton()).y - OnScreen(Game().TopBar()).y) / scale;
        const float margin = BarsLayout::TopBarNotchMargin;
        const float pushed = std::max(0.0f, margin - (shape.notchTop + shape.notchBottom) / 2 / scale);
        EXPECT_NEAR(menuRoom, (BarsLayout::TopBarHeight + margin + pushed - UIButton_Menu::kSize) / 2, 0.5f);
        // Cards stay tappable: a tap on a movable card moves it.
        for (int move = 0; move < 3; ++move) {
            auto legal = LegalSingleMove();
            if (!legal) {
                break;
            }
            const std::size_t moves = Game().Moves().CompletedMoves().size();
            driver->Tap(ScreenOf(*legal->first));
            driver->Step(60);
            EXPECT_EQ(Game().Moves().CompletedMoves().size(), moves + 1) << "move " << move;
        }
        // Five deals from the stock make the columns as long as a game makes them.
        for (int deal = 0; deal < 5; ++deal) {
            DealFromTheStock();
            ExpectEveryCardClearOfTheBars("after deal " + std::to_string(deal + 1));
        }
        driver->Screenshot(Output("shape_" + NameOf(shape) + ".png"));
    }
}

TEST_F(WindowShapesTest, AResizedWindowRefitsTheTableBetweenTheBars) {
    StartAndWaitForBoard(Options());
    DealFromTheStock();
    DealFromTheStock();
    for (const Shape& shape : kShapes) {
        driver->Resize(shape.width, shape.height);
        driver->Step(10);
        ExpectEveryCardClearOfTheBars("resized to " + NameOf(shape));
        auto legal = LegalSingleMove();
        if (legal) {
            const std::size_t moves = Game().Moves().CompletedMoves().size();
            driver->Tap(ScreenOf(*legal->first));
            driver->Step(60);
            EXPECT_EQ(Game().Moves().CompletedMoves().size(), moves + 1) << NameOf(shape);
        }
    }
}

}  // namespace
}  // namespace tenfold
