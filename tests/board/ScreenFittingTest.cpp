/*
 * Checks how the board is fitted to the screen: the camera's size and top offset, the bar that
 * gives way to a notch, and the scale of a card. The camera tests set canvas and viewport to the
 * same pixels and step the coroutines by hand, as the fitter does its work one or two frames after
 * it is asked. The offset variable carries the result: the view's top edge lies that far above
 * world height 16. The last two tests need no frames, since making the handler already applies it.
 */
#include <gtest/gtest.h>

#include "board/CameraResize.h"
#include "board/CardScaleHandler.h"
#include "board/UI_NotchOffsetHandler.h"
#include "engine/Dispatcher.h"

namespace tenfold {
namespace {

class CameraResizeTest : public ::testing::Test {
protected:
    CameraResizeTest() {
        // Anchored to both upper corners with its pivot on the top edge, the bar spans the canvas
        // and hangs 240 units down from the top.
        topBar.SetAnchors({0, 1}, {1, 1});
        topBar.SetPivot({0.5f, 1.0f});
        topBar.SetSizeDelta({0, 240});
    }

    // Both must be told of the same size, because the fitter relates the bar's height on the
    // canvas to the height the camera sees.
    void Screen(Vector2 pixels) {
        canvas.SetScreen(pixels);
        camera.SetViewport(pixels);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            routines.Update(1.0f / 60.0f);
        }
    }

    Dispatcher dispatcher;
    RoutineRunner routines;
    Canvas canvas;
    UINode& topBar = canvas.AddChild<UINode>("TopBar");
    Camera camera;
    FloatVariable topOffset{dispatcher, "cards_top_offset", 0.5f};
    SimpleEvent reload;
    CameraResize fitter{{
        .camera = camera,
        .canvasScaler = canvas,
        .topBar = topBar,
        .cardsTopOffsetVariable = topOffset,
        .routines = routines,
        .reloadViewEvents = {&reload},
    }};
};

TEST_F(CameraResizeTest, TheBoardIsSixteenUnitsAcrossOnEveryPhoneShape) {
    struct Case {
        Vector2 screen;
        float halfHeight;
    };
    // The orthographic size is half the visible height. For 720 by 1280 it is 16 * 16 / 9 / 2 =
    // 14.22, and for 1080 by 2400 it is 17.78.
    const Case cases[] = {{{720, 1280}, 16.0f * 1920.0f / 1080.0f * 0.5f},
                          {{1080, 2400}, 16.0f * 2400.0f / 1080.0f * 0.5f},
                          {{1440, 2560}, 16.0f * 2560.0f / 1440.0f * 0.5f}};
    float previous = 0.0f;
    for (const auto& c : cases) {
        Screen(c.screen);
        fitter.SetSize();
        EXPECT_NEAR(camera.OrthographicSize(), c.halfHeight, 1e-3f);
        EXPECT_NEAR(camera.VisibleWidth(), 16.0f, 1e-3f);
        // Only the 1080 by 2400 screen is taller than 1.8 (2.22 against 1.78), so it alone must
        // see more height than the case before it. The order of the cases matters here.
        if (c.screen.y / c.screen.x > 1.8f) {
            EXPECT_GT(camera.OrthographicSize(), previous);
        }
        previous = camera.OrthographicSize();
        // The top edge of the view is 16 units plus the top offset.
        EXPECT_NEAR(camera.ScreenToWorldPoint({0, 0}).y, 16.0f + topOffset.Value(), 1e-3f);
    }
}

TEST_F(CameraResizeTest, OneFrameAfterEnablingItResetsTheOffsetAndFits) {
    Screen({720, 1280});
    topOffset.SetValue(3.0f);
    fitter.OnEnable();
    EXPECT_FLOAT_EQ(topOffset.Value(), 3.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(topOffset.Value(), 0.5f);
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 0}).y, 16.5f, 1e-3f);
}

TEST_F(CameraResizeTest, AReloadMeasuresTheTopBarTwoFramesLaterSoWorldSixteenIsJustBelowIt) {
    Screen({1080, 2400});
    fitter.OnEnable();
    Frames(1);
    canvas.LayoutAll();
    reload.Invoke();
    Frames(1);
    EXPECT_FLOAT_EQ(topOffset.Value(), 0.5f);
    Frames(1);
    // 240 of the 2400 canvas units are the bar: a tenth of the visible height.
    const float visibleHeight = camera.OrthographicSize() * 2.0f;
    // The visible height is 35.56 units, so the offset becomes 3.56 and the view's top edge 19.56.
    // The bar covers just that tenth, which puts its lower edge at 16.
    EXPECT_NEAR(topOffset.Value(), visibleHeight * 240.0f / 2400.0f, 1e-3f);
    Vector2 corners[4];
    topBar.GetWorldCorners(corners);
    const Vector2 barBottom = camera.ScreenToWorldPoint(canvas.CanvasToScreen().Apply(corners[0]));
    EXPECT_NEAR(barBottom.y, 16.0f, 1e-3f);
    fitter.OnDisable();
    EXPECT_EQ(reload.SubscriberCount(), 0u);
}

TEST(NotchOffsetTest, TheBarMovesDownByTheOffsetLessWhatTheNotchAlreadyTakes) {
    struct Case {
        float safeHeight;
        float expectedTop;
    };
    // Screen 2400 pixels high, offset 60: no notch moves it 60 down; a 40-pixel notch 40; a 200-pixel one not at all.
    const Case cases[] = {{2400, -60}, {2360, -40}, {2200, 0}};
    for (const auto& c : cases) {
        Canvas canvas;
        // The safe area starts where the notch ends: a safe height of 2360 leaves a strip of 40
        // pixels outside it.
        canvas.SetScreen({1080, 2400}, {0, 2400 - c.safeHeight, 1080, c.safeHeight});
        auto& bar = canvas.AddChild<UINode>("bar");
        bar.SetAnchors({0, 1}, {1, 1});
        bar.SetPivot({0.5f, 1});
        bar.SetSizeDelta({0, 200});
        UI_NotchOffsetHandler handler(bar, {0, 60});
        EXPECT_NEAR(bar.OffsetMax().y, c.expectedTop, 1e-3f) << c.safeHeight;
        // The start value is kept, so applying again does not add up.
        handler.Apply();
        // Switching the bar off and on must not shift it a second time either.
        bar.SetActive(false);
        bar.SetActive(true);
        EXPECT_NEAR(bar.OffsetMax().y, c.expectedTop, 1e-3f) << c.safeHeight;
    }
}

TEST(CardScaleHandlerTest, CardsTakeTheBoardsScaleCoefficient) {
    Dispatcher dispatcher;
    BoardSettingsVariable settings(dispatcher, "board_settings", BoardSettings{});
    Node card;
    card.SetLocalScale({2, 2});
    CardScaleHandler handler(card, settings);
    // The card starts at scale 2, so an untouched card would fail. The coefficient comes from
    // default settings, and changing that default means changing this number.
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1.95f);
}

}  // namespace
}  // namespace tenfold
