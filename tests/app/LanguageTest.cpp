/*
 * Runs the headless game in English, German and French, checks its captions and which language it
 * keeps, and looks for drawn text that spills out of its box. A language comes in either through
 * the system locales given at a start or through a switch while the game runs. Dropping the driver
 * and starting again acts as a second run on the same saves, where the kept choice wins over the
 * locales. Overflow is known from the last draw, so each look takes its picture before it asks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSessionTest.h"
#include "engine/Text.h"

namespace tenfold {
namespace {

// The language of the whole game: chosen from the system on a first start, kept between runs, switched while
// playing, and every text of the board, its bars and its popups fitting in German and French.
class LanguageTest : public GameSessionTest {
protected:
    LanguageTest() : GameSessionTest("language") {}

    // Locales come in order of preference, and an empty list starts in English. They decide
    // nothing once a language has been kept: after a German run, {"fr_FR"} still gives German.
    void StartOn(std::vector<std::string> systemLocales, int width = 720, int height = 1280) {
        HeadlessOptions options = Options(width, height);
        options.systemLocales = std::move(systemLocales);
        StartAndWaitForBoard(options);
    }
    void Switch(const std::string& language) {
        driver->App().Localization().SetLanguage(language);
        driver->Step(2);
    }
    std::string UndoCaption() { return Game().Bars().Bottom().Undo().Caption().GetText(); }
    // The texts on screen that spilled out of their boxes when last drawn, by their path in the scene.
    std::vector<std::string> Overflowing() {
        std::vector<std::string> found;
        CollectOverflowing(driver->App().MainScene().UI(), "", found);
        return found;
    }
    // Walks the tree depth first and builds each path on the way down: a text B under a root A is
    // reported as /A/B with its words.
    static void CollectOverflowing(const Node& node, const std::string& path, std::vector<std::string>& found) {
        const std::string here = path + "/" + node.Name();
        // An inactive node hides its whole subtree, so a closed screen's texts are not judged by
        // what an earlier draw left in them.
        if (!node.ActiveSelf()) {
            return;
        }
        // Empty and fully transparent texts show no letters, so spilling does not count for them.
        if (const auto* text = dynamic_cast<const Text*>(&node);
            text && !text->GetText().empty() && text->GetColor().a > 0.0f && text->OverflowedWhenDrawn()) {
            found.push_back(here + ": \"" + text->GetText() + "\"");
        }
        for (const auto& child : node.Children()) {
            CollectOverflowing(*child, here, found);
        }
    }
    void Look(const std::string& screen, const std::string& suffix) {
        EXPECT_TRUE(driver->Screenshot(Output("language-" + screen + suffix + ".png")));
        // Comparing with an empty list, instead of asking for the size, makes a failure print the
        // path and words of each text that spilled.
        EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << screen << suffix;
    }
    // The menu's entries keep their names on one line, in a smaller letter where a name is long.
    void ExpectMenuEntriesOnOneLine(const std::string& suffix) {
        const float scale = driver->App().MainScene().UI().ScaleFactor();
        for (const auto& entry : Game().Menu().MainMenu().StatisticsButton().Parent()->Children()) {
            const auto* caption = static_cast<const Text*>(entry->Find("Caption"));
            if (entry->ActiveSelf() && caption) {
                EXPECT_EQ(caption->Measure(scale).lineCount, 1) << entry->Name() << suffix;
            }
        }
    }
    // Closes one popup, so the statistics opened over the menu take two calls.
    void CloseTopPopup() {
        driver->PressBack();
        driver->Step(40);
    }
};

TEST_F(LanguageTest, AFirstStartTakesTheSystemLanguageAndLaterStartsKeepIt) {
    StartOn({"de_AT", "en_US"});
    EXPECT_EQ(driver->App().Localization().CurrentLanguage(), "de");
    EXPECT_EQ(UndoCaption(), "Zurück");
    driver.reset();

    // Starts on the saves of the run above, now with a French system.
    StartOn({"fr_FR"});
    EXPECT_EQ(driver->App().Localization().CurrentLanguage(), "de") << "the first choice is the player's from then on";
    EXPECT_EQ(UndoCaption(), "Zurück");
}

TEST_F(LanguageTest, ASystemLanguageWithoutATableStartsInEnglish) {
    StartOn({"es_ES", "it_IT"});
    EXPECT_EQ(driver->App().Localization().CurrentLanguage(), "en");
    EXPECT_EQ(UndoCaption(), "Undo");
}

TEST_F(LanguageTest, SwitchingLanguageWhilePlayingRefreshesTheBarsAndPopups) {
    StartOn({});
    ASSERT_EQ(UndoCaption(), "Undo");
    Switch("fr");
    EXPECT_EQ(UndoCaption(), "Annuler");
    EXPECT_EQ(Game().Bars().Bottom().Hint().Caption().GetText(), "Indice");
    // This popup has not been opened in this test, so its text has to follow the switch while out
    // of sight.
    EXPECT_EQ(Game().Bars().NoMovesPopup().DescriptionView().GetText(),
              driver->App().Localization().Localize("no_more_moves_description"));

    driver->Tap(driver->PointOf(Game().Bars().Top().Menu().ThisButton()));
    driver->Step(40);
    Popup_MainMenu& menu = Game().Menu().MainMenu();
    EXPECT_EQ(static_cast<Text*>(menu.NewDealButton().Find("Caption"))->GetText(), "NOUVELLE DONNE");
    EXPECT_EQ(static_cast<Text*>(menu.StatisticsButton().Find("Caption"))->GetText(), "Statistiques");
    Switch("de");
    EXPECT_EQ(static_cast<Text*>(menu.NewDealButton().Find("Caption"))->GetText(), "NEUES SPIEL")
        << "a menu left open follows the switch";
    EXPECT_EQ(static_cast<Text*>(menu.SettingsButton().Find("Caption"))->GetText(), "Einstellungen");
    CloseTopPopup();

    Switch("de");
    EXPECT_EQ(UndoCaption(), "Zurück");
    driver.reset();
    StartOn({"en_GB"});
    EXPECT_EQ(UndoCaption(), "Zurück") << "the switch is kept for the next run";
}

// Every screen with text in every language at both phone shapes: no text spills out of its box (the pictures are
// kept for a look).
TEST_F(LanguageTest, EveryTextFitsItsBoxInEveryLanguage) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        for (const std::string language : {"en", "de", "fr"}) {
            StartOn({language}, width, height);
            const std::string suffix = "-" + language + "-" + std::to_string(width) + "x" + std::to_string(height);
            Look("board", suffix);
            driver->Tap(driver->PointOf(Game().Bars().Bottom().Hint().ThisButton()));
            driver->Step(10);
            Look("hint", suffix);
            // Gives the hint time to pass before the menu is opened and the next picture is taken.
            driver->Step(120);

            driver->Tap(driver->PointOf(Game().Bars().Top().Menu().ThisButton()));
            driver->Step(40);
            Look("menu", suffix);
            ExpectMenuEntriesOnOneLine(suffix);
            driver->Tap(driver->PointOf(Game().Menu().MainMenu().StatisticsButton()));
            driver->Step(40);
            Look("statistics", suffix);
            CloseTopPopup();
            CloseTopPopup();

            Game().Bars().NoMovesPopup().Open();
            driver->Step(40);
            Look("no-moves", suffix);
            CloseTopPopup();

            driver->Tap(driver->PointOf(Game().Bars().Bottom().WildCards().ThisButton()));
            driver->Step(40);
            Look("wild-cards", suffix);
            driver.reset();
            // Without this the first language, English, would be kept, and the German and French
            // starts would show it too. The driver goes first, so the running game cannot write
            // into the emptied folder.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
    }
}

}  // namespace
}  // namespace tenfold
