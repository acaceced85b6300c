#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameSessionTest.h"
#include "engine/Log.h"
#include "services/TextCase.h"

namespace tenfold {
namespace {

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The reports of a player's sessions, played through the real input path with the calendar set by the test.
class AnalyticsSessionTest : public GameSessionTest {
protected:
    AnalyticsSessionTest() : GameSessionTest("analytics") {}

    // Starts the game on this day and steps until its first board is ready.
    void StartOn(const DateTime& day) {
        driver.reset();
        HeadlessOptions options = Options();
        options.stopAtSplash = true;
        driver = std::make_unique<HeadlessDriver>(options);
        driver->App().CalendarClock().Set(day);
        driver->App().Random().Seed(11);
        ASSERT_TRUE(StepUntil([&] { return driver->HasGame() && Game().BoardInitialized().Value(); }));
        SettleDeal();
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    void SettleDeal() {
        ASSERT_TRUE(StepUntil([&] { return Game().BoardInitialized().Value() && !Game().Inputs().IsInputsLocked(); }));
        driver->Step(30);
        // The rules that a new player's first deal opens are put away by the back key, as a player may.
        if (Game().Tutorial().RulesPopup().IsOnTop()) {
            driver->PressBack();
            driver->Step(30);
        }
    }
    // A minute of the player's time passes between the steps of the session, so each report's time tells its step.
    void NextMinute() { driver->App().CalendarClock().Advance(60); }
    void Press(const std::string& key) {
        const std::string caption = driver->App().Localization().Localize(key, TextCase::Upper);
        for (const auto& button : driver->App().InformationPopupView().AcceptButtons()) {
            if (button->ThisButton().ActiveInHierarchy() && button->TextView().GetText() == caption) {
                driver->Tap(driver->PointOf(button->ThisButton()));
                driver->Step(30);
                return;
            }
        }
        FAIL() << "no button " << key << " on the popup";
    }
    void PlayOneMove() {
        const auto move = LegalSingleMove();
        ASSERT_TRUE(move) << "the deal offers a move";
        const std::size_t before = Game().Moves().CompletedMoves().size();
        driver->Drag(ScreenOf(*move->first), ScreenOf(*Game().Cards().GetCardsInColumn(move->second).back()), 8);
        driver->Step(150);
        ASSERT_EQ(Game().Moves().CompletedMoves().size(), before + 1) << "the dragged card moved";
    }
    void Tap(const Button& button) {
        driver->Tap(driver->PointOf(button));
        driver->Step(150);
    }
    // The menu's new deal, giving up the game in play.
    void NewDealFromMenu() {
        driver->Tap(driver->PointOf(Game().Bars().Top().Menu().ThisButton()));
        driver->Step(30);
        driver->Tap(driver->PointOf(Game().Menu().MainMenu().NewDealButton()));
        driver->Step(30);
        Press("continue");
        SitOutAnyInterstitial();
        driver->Step(10);
        SettleDeal();
    }
    // Won at once, as the debug panel's win does (a whole game won by hand is the game-play test's), then the next
    // deal from the game-over screen once its ceremony and the win's reports are out.
    void WinAndDealAgain() {
        Game().Moves().Debug_CompleteGame();
        WatchGameOverCeremony();
        driver->Step(90);
        StartNextGameFromGameOver();
        SettleDeal();
    }
};

TEST_F(AnalyticsSessionTest, TwoDaysOfPlayGiveTheReportsAsStored) {
    const DateTime firstDay = DateTime::FromCivil(2026, 6, 15, 9, 0, 0);
    StartOn(firstDay);
    NextMinute();
    PlayOneMove();
    driver.reset();

    // The next day, the game in play is restored: no new start is reported, but a new day of play is.
    StartOn(firstDay.AddDays(1));
    NextMinute();
    Tap(Game().Bars().Bottom().Hint().ThisButton());
    Tap(Game().Bars().Bottom().Undo().ThisButton());
    NewDealFromMenu();  // given up after a move, a hint and an undo
    NextMinute();
    NewDealFromMenu();  // given up untouched
    NextMinute();
    PlayOneMove();
    WinAndDealAgain();
    NextMinute();
    PlayOneMove();
    PlayOneMove();
    WinAndDealAgain();
    NextMinute();
    PlayOneMove();
    Game().Flow().Game().RetryGameConfirmed();
    driver->Step(30);
    Press("continue");
    SitOutAnyInterstitial();
    driver->Step(10);
    SettleDeal();
    driver.reset();

    const std::vector<std::string> lines = FileLines(folder / AnalyticsSink::FileName);
    const std::filesystem::path golden = std::filesystem::path(TENFOLD_TEST_GOLDEN_DIR) / "analytics_session.jsonl";
    if (std::getenv("TENFOLD_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(folder / AnalyticsSink::FileName, golden,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(lines, FileLines(golden));
}

TEST_F(AnalyticsSessionTest, ReportsThatCannotBeWrittenAreDroppedWithOneLogLineAndTheGameGoesOn) {
    // Where the file should be lies a folder: every write is refused, as in a read-only player folder (which the
    // root user these tests run as would still write into).
    std::filesystem::create_directory(folder / AnalyticsSink::FileName);
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level != LogLevel::Info && line.starts_with("[AnalyticsSink]")) {
            warnings.push_back(line);
        }
    });
    StartOn(DateTime::FromCivil(2026, 6, 15, 9, 0, 0));
    PlayOneMove();
    NewDealFromMenu();
    PlayOneMove();
    const Parameter seed = Game().Analytics().Seed();
    driver.reset();
    Log::SetSink(previous);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("[AnalyticsSink] cannot open ")) << warnings[0];
    EXPECT_TRUE(std::filesystem::is_empty(folder / AnalyticsSink::FileName));
    StartOn(DateTime::FromCivil(2026, 6, 15, 9, 30, 0));
    EXPECT_EQ(Game().Analytics().Seed(), seed) << "the game was saved all the same";
    EXPECT_EQ(Game().Moves().CompletedMoves().size(), 1u);
}

}  // namespace
}  // namespace tenfold
