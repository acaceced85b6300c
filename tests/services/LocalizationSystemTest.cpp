/*
 * Checks the lookup of texts by key, language and case, and the wording of durations. The fixture
 * writes small English and French tables into a temporary folder, and each test builds its own
 * system over that folder. Language changes go through a variable tied to the dispatcher, so a
 * test that switches runs dispatcher.Update() before it looks anything up. Log lines are gathered
 * to check what is reported. The last test reads the table in the source data folder instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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
        // The process id and a random number keep test processes that run side by side out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("tenfold-texts-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Write("en", R"({"back":"Back","jigsaw_locked_text":"Reach level {0} to play {1}","only_en":"English",
                        "time_days":"{0}d","time_hours":"{0}h","time_minutes":"{0}m","time_seconds":"{0}s"})");
        Write("fr", R"({"back":"Retour"})");
        previousSink = Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
    }
    ~LocalizationSystemTest() override {
        // The sink captures this fixture and must not outlive it.
        Log::SetSink(previousSink);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& language, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // system reads it.
        std::ofstream(folder / (language + ".json")) << text;
    }

    std::filesystem::path folder;
    Dispatcher dispatcher;
    // Declared after the dispatcher, because members are built in order of declaration and this
    // one needs it.
    StringVariable language{dispatcher, "language", "en"};
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

TEST_F(LocalizationSystemTest, TextsComeInTheCaseAskedWithArguments) {
    LocalizationSystem texts(language, folder);
    EXPECT_EQ(texts.Localize("back"), "Back");
    EXPECT_EQ(texts.Localize("back", TextCase::Upper), "BACK");
    // An argument that looks like a placeholder is shown as it is: "{0}" put in for {1} is not
    // replaced by "12" in turn.
    EXPECT_EQ(texts.Localize("jigsaw_locked_text", TextCase::AsIs, {"12", "{0}"}), "Reach level 12 to play {0}");
    EXPECT_EQ(texts.Localize("jigsaw_locked_text"), "Reach level {0} to play {1}");
}

TEST_F(LocalizationSystemTest, AMissingKeyShowsTheKeyAndIsReportedOnce) {
    LocalizationSystem texts(language, folder);
    EXPECT_EQ(texts.Localize("no_such_key"), "no_such_key");
    EXPECT_EQ(texts.Localize("no_such_key", TextCase::Upper), "NO_SUCH_KEY");
    // Two lookups failed, yet only one line may name the key.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("no_such_key") != std::string::npos; }),
              1);
}

TEST_F(LocalizationSystemTest, ChangingLanguageSwitchesTablesAndFallsBackToEnglish) {
    LocalizationSystem texts(language, folder);
    language.SetValue("fr");
    dispatcher.Update();
    EXPECT_EQ(texts.Localize("back"), "Retour");
    // The French table holds only "back", so this text has to come from the English one.
    EXPECT_EQ(texts.Localize("only_en"), "English");
    EXPECT_EQ(texts.AvailableLanguages(), (std::vector<std::string>{"en", "fr"}));
}

TEST_F(LocalizationSystemTest, ABrokenTableIsReportedAndLeavesKeysShowing) {
    Write("de", "{ not json");
    // The language is set before the system is built, which covers starting in a language whose
    // table is broken rather than switching to it.
    language.SetValue("de");
    dispatcher.Update();
    LocalizationSystem texts(language, folder);
    EXPECT_EQ(texts.Localize("back"), "Back");
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("de.json") != std::string::npos; }));
}

TEST_F(LocalizationSystemTest, LocalizedTimeShowsTheTwoLargestUnits) {
    LocalizationSystem texts(language, folder);
    // Smaller units are cut off, not rounded: 2d 5h drops its 59 seconds. The second unit stays
    // even at zero, as 3600 gives "1h 0m", seconds stand alone, and a negative time counts as
    // zero.
    const std::pair<long long, const char*> cases[] = {
        {2 * 86400 + 5 * 3600 + 59, "2d 5h"}, {5 * 3600 + 12 * 60, "5h 12m"}, {12 * 60 + 30, "12m 30s"},
        {30, "30s"},                          {-5, "0s"},                    {3600, "1h 0m"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(texts, seconds), expected) << seconds;
    }
    // 90061 is 86400 + 3600 + 60 + 1, so three units leave out the last second.
    EXPECT_EQ(LocalizationExtensions::GetLocalizedTime(texts, 90061, 3), "1d 1h 1m");
}

TEST(ShippedLocalizationTest, TheEnglishTableReadsAndHoldsThePopupKeys) {
    Dispatcher dispatcher;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem texts(language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization");
    for (const char* key : {"no_ads", "ads_unavailable", "no_internet_title", "no_internet_description",
                            "jigsaw_locked", "jigsaw_locked_cooldown", "jigsaw_locked_text", "jigsaw_new_event_title",
                            "jigsaw_new_event_text", "journeys_locked", "journeys_locked_description", "OK", "ok",
                            "back", "continue", "time_days", "time_seconds"}) {
        // HasKey is asked because Localize would answer with the key itself and hide a gap.
        EXPECT_TRUE(texts.HasKey(key)) << key;
    }
}

}  // namespace
}  // namespace tenfold
