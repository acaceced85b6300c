/*
 * Checks by pixel colour how the chosen day looks in the daily challenge's days popup, at two
 * phone shapes. For each shape a fresh session is started, the calendar is fixed and the
 * challenges are unlocked, then two days are tapped in turn. Each cell's canvas rectangle is
 * turned into screen pixels, and a captured frame is sampled just inside and just outside its
 * edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameSessionTest.h"
#include "engine/DateTime.h"

namespace tenfold {
namespace {

// The day chosen in the daily challenge's days popup, as a player sees it: a blue frame round a cell that keeps its
// own light face, so the dark day number on it stays readable.
class DailyChallengeDaysLookTest : public GameSessionTest {
protected:
    DailyChallengeDaysLookTest() : GameSessionTest("days_look") {}

    // The tolerance is per channel, about 15 steps of 255, and alpha is not compared. White is
    // still told from the cell's face: its red differs from 0xE4 by 27 steps, or 0.106.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    }
    Rect OnScreen(const UINode& node) {
        Vector2 corners[4];
        node.GetWorldCorners(corners);
        const Affine2D toScreen = driver->App().MainScene().UI().CanvasToScreen();
        // Corners 1 and 3 lie diagonally opposite, and on screen corner 1 is the one with the
        // smaller x and y, so width and height come out positive.
        const Vector2 low = toScreen.Apply(corners[1]);
        const Vector2 high = toScreen.Apply(corners[3]);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(DailyChallengeDaysLookTest, TheChosenDayIsFramedAndKeepsItsLightFace) {
    const Color cellFace = Color::FromRgb(0xE4EAF4);
    const Color frame = Color::FromRgb(0x2F66C4);
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        // Ends the previous shape's session before the next one starts; on the first pass there is
        // none yet and this does nothing.
        driver.reset();
        StartAndWaitForBoard(Options(width, height));
        // With the clock fixed before the popup opens, the two days tapped below are today and an
        // earlier day of the same month, whenever the test runs.
        driver->App().CalendarClock().Set(DateTime::FromCivil(2024, 3, 15, 12, 0));
        Game().Progression().Xp().SetLevel(Game().Progression().DailyChallenges().UnlockLevel());
        driver->Step(2);
        driver->Tap(driver->PointOf(Game().ProgressionViews().DailyChallengeButton().ThisButton()));
        driver->Step(40);
        Popup_DailyChallengeDays& days = Game().ProgressionViews().DailyChallengeDays();
        ASSERT_EQ(driver->App().UI().CurrentState(), &days.State());
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (const DateTime day : {DateTime::FromCivil(2024, 3, 15), DateTime::FromCivil(2024, 3, 4)}) {
            Button* cell = days.CellOf(day);
            ASSERT_NE(cell, nullptr);
            driver->Tap(driver->PointOf(*cell));
            driver->Step(10);
            ASSERT_EQ(days.SelectedDate(), day);
            const PixelImage shot = driver->Capture();
            const Rect rect = OnScreen(*cell);
            // Coordinates are cut to whole pixels: with an edge at 100.7, two pixels outside it is
            // 98.7, which reads column 98.
            const auto at = [&](float x, float y) { return shot.GetPixel(int(x), int(y)); };
            // Beside the number: the cell's own face; just outside its edge: the frame.
            EXPECT_TRUE(Near(at(rect.x + 4, rect.y + rect.height / 2), cellFace)) << size << " day " << day.Day();
            EXPECT_TRUE(Near(at(rect.x - 2, rect.y + rect.height / 2), frame)) << size << " day " << day.Day();
            EXPECT_TRUE(Near(at(rect.x + rect.width / 2, rect.y - 2), frame)) << size << " day " << day.Day();
        }
        EXPECT_TRUE(driver->Screenshot(Output("daily_days_chosen_" + size + ".png")));
    }
}

}  // namespace
}  // namespace tenfold
