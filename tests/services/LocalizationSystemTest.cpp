/*
 * Runs the text lookup against small JSON tables in a temporary folder, and once against the
 * shipped English one. The language variable carries the choice: a new value takes effect in the
 * dispatcher's update, the table is switched and subscribers are told. The English table here
 * holds more keys than the French one, which is what the fallback tests rest on. Log lines are
 * captured, because a missing key or table must be reported once and not on each lookup.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <random>

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "services/LocalizationExtensions.h"
#include "services/LocalizationSystem.h"

namespace tenfold {
namespace {

class LocalizationSystemTest : public ::testing::Test {
protected:
    LocalizationSystemTest() {
        // The process id and a random number keep test processes that run at the same time out of
        // each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("tenfold-texts-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Write("en", R"({"back":"Back","jigsaw_locked_text":"Reach level {0} to play {1}","only_en":"English",
                        "time_days":"{0}d","time_hours":"{0}h","time_minutes":"{0}m","time_seconds":"{0}s"})");
        Write("fr", R"({"back":"Retour"})");
        // The previous log sink is restored in the destructor, since this lambda writes into the
        // fixture.
        previousSink = Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
    }
    ~LocalizationSystemTest() override {
        Log::SetSink(previousSink);
        std::filesystem::remove_all(folder);
    }
    // Replaces the whole table, so keys written earlier for that language are gone. The stream is
    // a temporary that closes at the end of the statement, so the file is complete when the next
    // line reads it.
    void Write(const std::string& language, const std::string& text) {
        std::ofstream(folder / (language + ".json")) << text;
    }
    // Counts lines, not occurrences, by plain substring: "back" would also be found inside a
    // longer word. Tests put quotes around language codes for that reason of precision.
    long CountLogged(const std::string& word) const {
        return std::count_if(logged.begin(), logged.end(),
                             [&](const std::string& line) { return line.find(word) != std::string::npos; });
    }

    std::filesystem::path folder;
    Dispatcher dispatcher;
    StringVariable language{dispatcher, "language", "en"};
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

TEST_F(LocalizationSystemTest, TextsComeInTheCaseAskedWithArguments) {
    LocalizationSystem texts(language, folder);
    EXPECT_EQ(texts.Localize("back"), "Back");
    EXPECT_EQ(texts.Localize("back", TextCase::Upper), "BACK");
    // The second argument looks like a placeholder itself and must come out untouched: inserted
    // text is not scanned again, or {0} would turn into 12.
    EXPECT_EQ(texts.Localize("jigsaw_locked_text", TextCase::AsIs, {"12", "{0}"}), "Reach level 12 to play {0}");
    // Without arguments the placeholders stay as written.
    EXPECT_EQ(texts.Localize("jigsaw_locked_text"), "Reach level {0} to play {1}");
}

TEST_F(LocalizationSystemTest, AMissingKeyShowsTheKeyAndIsReportedOnce) {
    LocalizationSystem texts(language, folder);
    EXPECT_EQ(texts.Localize("no_such_key"), "no_such_key");
    // The key stands in for the text, so the requested case applies to it too; the second lookup
    // adds no second report.
    EXPECT_EQ(texts.Localize("no_such_key", TextCase::Upper), "NO_SUCH_KEY");
    EXPECT_EQ(CountLogged("no_such_key"), 1);
}

TEST_F(LocalizationSystemTest, ChangingLanguageSwitchesTablesAndFallsBackToEnglish) {
    LocalizationSystem texts(language, folder);
    language.SetValue("fr");
    // The new value is delivered here; before this update the English table is still in use.
    dispatcher.Update();
    EXPECT_EQ(texts.Localize("back"), "Retour");
    EXPECT_EQ(texts.Localize("only_en"), "English");
    EXPECT_EQ(texts.AvailableLanguages(), (std::vector<std::string>{"en", "fr"}));
}

TEST_F(LocalizationSystemTest, ABrokenOrMissingTableIsReportedAndShowsEnglish) {
    Write("de", "{ not json");
    // Two ways to fail: de has a file that doesn't parse, es has no file at all.
    for (const char* chosen : {"de", "es"}) {
        logged.clear();
        language.SetValue(chosen);
        dispatcher.Update();
        // Built after the choice is made, so the bad table is met at start-up and not through a
        // switch.
        LocalizationSystem texts(language, folder);
        EXPECT_EQ(texts.Localize("back"), "Back") << chosen;
        // The language shown and the language stored differ here: English stands in while the
        // variable keeps the choice.
        EXPECT_EQ(texts.CurrentLanguage(), "en") << chosen;
        EXPECT_EQ(language.Value(), chosen) << "the player's choice is kept";
        EXPECT_EQ(texts.AvailableLanguages(), (std::vector<std::string>{"en", "fr"})) << chosen;
        EXPECT_EQ(CountLogged("\"" + std::string(chosen) + "\""), 1) << chosen;
    }
    // The log was cleared when es began, so this line comes from that pass: the broken German
    // table is reported even when another language is chosen.
    EXPECT_EQ(CountLogged("de.json"), 1);
}

TEST_F(LocalizationSystemTest, WithoutAnyTableTheKeysShow) {
    // The locale list has no effect, as the variable already holds en.
    LocalizationSystem texts(language, folder / "gone", {"fr_FR"});
    // This is the key in upper case, although it looks like the English text: there is no table to
    // take a text from.
    EXPECT_EQ(texts.Localize("back", TextCase::Upper), "BACK");
    EXPECT_TRUE(texts.AvailableLanguages().empty());
    EXPECT_EQ(language.Value(), "en");
    EXPECT_EQ(CountLogged("gone"), 2) << "the folder and the missing English table, once each";
}

TEST_F(LocalizationSystemTest, AKeyMissingFromTheLanguageShowsEnglishAndIsReportedOncePerKey) {
    language.SetValue("fr");
    dispatcher.Update();
    LocalizationSystem texts(language, folder);
    // Repeated lookups stand for a view that asks again each frame.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(texts.Localize("only_en"), "English");
        EXPECT_EQ(texts.Localize("jigsaw_locked_text", TextCase::AsIs, {"7", "x"}), "Reach level 7 to play x");
        EXPECT_EQ(texts.Localize("back"), "Retour");
    }
    EXPECT_EQ(CountLogged("only_en"), 1);
    EXPECT_EQ(CountLogged("jigsaw_locked_text"), 1);
    // French has this key itself, so nothing is reported for it.
    EXPECT_EQ(CountLogged("back"), 0);
}

TEST_F(LocalizationSystemTest, AFirstStartTakesTheFirstSystemLanguageWithATable) {
    // The region and encoding are ignored, and a language without a table is passed over: es_ES
    // leads on to fr, de_AT.UTF-8 ends in English. In the last case EN-gb has to match en despite
    // its capitals and hyphen, otherwise fr would win.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"fr_CA", "en_US"}, "fr"}, {{"es_ES", "fr"}, "fr"}, {{"de_AT.UTF-8"}, "en"},
        {{"es_ES", "it"}, "en"},    {{}, "en"},              {{"EN-gb", "fr"}, "en"},
    };
    for (const auto& [locales, expected] : cases) {
        // A dispatcher and variable for each case, so no choice carries over from the one before.
        Dispatcher firstStart;
        StringVariable chosen{firstStart, "language", ""};
        LocalizationSystem texts(chosen, folder, locales);
        EXPECT_EQ(chosen.Value(), expected) << (locales.empty() ? "none" : locales.front());
        EXPECT_EQ(texts.CurrentLanguage(), expected);
    }
    // A language once chosen stays, whatever the system asks for later.
    language.SetValue("en");
    dispatcher.Update();
    LocalizationSystem texts(language, folder, {"fr_FR"});
    EXPECT_EQ(texts.CurrentLanguage(), "en");
}

TEST_F(LocalizationSystemTest, SwitchingLanguageAtRuntimeChangesTheTextsThenTellsTheViews) {
    LocalizationSystem texts(language, folder);
    std::vector<std::string> seen;
    // The callback looks a text up while it is being told, so seen proves that the table was
    // switched before the notice went out.
    const ScopedSubscription subscription =
        texts.SubscribeLanguageChanged([&] { seen.push_back(texts.Localize("back")); });
    texts.SetLanguage("fr");
    EXPECT_EQ(texts.Localize("back"), "Back") << "the change comes in the dispatcher's update";
    dispatcher.Update();
    // There is no table for xx, so the switch is refused: one report and no notice, which is why
    // seen holds two entries and not three.
    texts.SetLanguage("xx");
    dispatcher.Update();
    texts.SetLanguage("en");
    dispatcher.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"Retour", "Back"}));
    EXPECT_EQ(language.Value(), "en");
    EXPECT_EQ(CountLogged("\"xx\""), 1);
}

TEST_F(LocalizationSystemTest, MonthsAndShortDatesFollowTheLanguage) {
    // The arguments are day, month and year in that order, and each table arranges them: English
    // puts {1} first for 03/05/2027, French {0} for 05/03/2027. Day and month differ so that a
    // swap would show.
    Write("en", R"({"month_3_full":"March","date_short":"{1}/{0}/{2}"})");
    Write("fr", R"({"month_3_full":"mars","date_short":"{0}/{1}/{2}"})");
    LocalizationSystem texts(language, folder);
    const DateTime date = DateTime::FromCivil(2027, 3, 5);
    EXPECT_EQ(texts.MonthName(3), "March");
    EXPECT_EQ(texts.ShortDate(date), "03/05/2027");
    texts.SetLanguage("fr");
    dispatcher.Update();
    EXPECT_EQ(texts.MonthName(3), "mars");
    EXPECT_EQ(texts.ShortDate(date), "05/03/2027");
    EXPECT_EQ(LocalizationSystem::LanguageNameKey("fr"), "lang_fr");
}

TEST_F(LocalizationSystemTest, LocalizedTimeShowsTheTwoLargestUnits) {
    LocalizationSystem texts(language, folder);
    // Smaller units are cut off, not rounded: the 59 s after 2d 5h vanish. A zero in the second
    // place stays, as in 1h 0m, seconds stand alone below a minute, and a negative time counts as
    // 0.
    const std::pair<long long, const char*> cases[] = {
        {2 * 86400 + 5 * 3600 + 59, "2d 5h"}, {5 * 3600 + 12 * 60, "5h 12m"}, {12 * 60 + 30, "12m 30s"},
        {30, "30s"},                          {-5, "0s"},                    {3600, "1h 0m"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(texts, seconds), expected) << seconds;
    }
    // 90061 is 86400 + 3600 + 60 + 1; with three units asked for, the last second is dropped.
    EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(texts, 90061, 3), "1d 1h 1m");
}

// Uses the data folder of the source tree and not the fixture's tables, so it fails when one of
// these keys is removed or renamed there, or when the file no longer parses.
TEST(ShippedLocalizationTest, TheEnglishTableReadsAndHoldsThePopupKeys) {
    Dispatcher dispatcher;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem texts(language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization");
    for (const char* key : {"no_ads", "ads_unavailable", "no_internet_title", "no_internet_description",
                            "jigsaw_locked", "jigsaw_locked_cooldown", "jigsaw_locked_text", "jigsaw_new_event_title",
                            "jigsaw_new_event_text", "journeys_locked", "journeys_locked_description", "OK", "ok",
                            "back", "continue", "time_days", "time_seconds"}) {
        EXPECT_TRUE(texts.HasKey(key)) << key;
    }
}

}  // namespace
}  // namespace tenfold
