#include "BarsFixture.h"

namespace tenfold::test {
namespace {

class TopBarTest : public BarsFixture {
protected:
    // The screen as a phone with a notch reports it: the safe area leaves out strips at the top and bottom.
    void SetSafeArea(float top, float bottom) {
        Canvas& canvas = App().MainScene().UI();
        const Vector2 pixels = canvas.ScreenPixels();
        canvas.SetScreen(pixels, {0, top, pixels.x, pixels.y - top - bottom});
    }
    float TopOfBarOnScreen() {
        Vector2 corners[4];
        topBar->Root().GetWorldCorners(corners);
        return App().MainScene().UI().RectSize().y - corners[1].y;
    }
};

TEST_F(TopBarTest, ShowsScoreMovesAndTimeAsTheyChange) {
    EXPECT_EQ(topBar->ScoreText().GetText(), "0");
    EXPECT_EQ(topBar->TimeText().GetText(), "0:00");
    scoreVariable.SetValue(1250);
    movesVariable.SetValue(37);
    timeVariable.SetValue(3600 + 75);
    Settle(2);
    EXPECT_EQ(topBar->ScoreText().GetText(), "1250");
    EXPECT_EQ(topBar->MovesText().GetText(), "37");
    EXPECT_EQ(topBar->TimeText().GetText(), "61:15");

    // Hidden, the bar stops listening; shown again, it catches up.
    topBar->Root().SetActive(false);
    scoreVariable.SetValue(1300);
    Settle(2);
    EXPECT_EQ(topBar->ScoreText().GetText(), "1250");
    topBar->Root().SetActive(true);
    EXPECT_EQ(topBar->ScoreText().GetText(), "1300");

    TapOn(topBar->Menu().ThisButton());
    EXPECT_EQ(menuPresses, 1);
}

TEST_F(TopBarTest, BothBarsKeepClearOfTheNotchAndTheScreensRoundedBottom) {
    App().MainScene().UI().LayoutAll();
    EXPECT_NEAR(TopOfBarOnScreen(), 0.0f, 0.5f);
    SetSafeArea(48, 24);
    App().MainScene().UI().LayoutAll();
    // 720 pixels across show 1080 units: 48 pixels are 72 units.
    EXPECT_NEAR(TopOfBarOnScreen(), 72.0f, 0.5f);
    Vector2 corners[4];
    bottomBar->Root().GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].y, 36.0f, 0.5f);
}

TEST_F(TopBarTest, Pictures) {
    scoreVariable.SetValue(1250);
    movesVariable.SetValue(37);
    timeVariable.SetValue(754);
    magicWandsActivated.SetValue(true);
    game.movesManager.UseCardsFromStock();
    Settle();
    Screenshot("bars-720x1280");
    driver.Resize(1080, 2400);
    Settle();
    // A tall phone with a notch and a rounded bottom.
    SetSafeArea(110, 60);
    Screenshot("bars-1080x2400");
}

}  // namespace
}  // namespace tenfold::test
