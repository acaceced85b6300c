#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// Every value the game keeps between runs, with a change to it in the stored form today's build writes. A key the
// game registers must appear here, and every key here must be registered: this is the list of what a player's
// folder holds, so a value declared stored but left unregistered, which would silently never be saved, fails.
const std::map<std::string, std::string> kChanges{
    {"language", "fr"},
    {"resource_coins", "250"},
    {"resource_stars", "17"},
    {"resource_hints", "9"},
    {"resource_magic_wand", "4"},
    {"resource_wild_card", "5"},
    {"resource_spins", "2"},
    {"game_mode", "2"},
    {"board_settings",
     R"({"CountOfColumnsOnBoard":10,"CountOfColumnsInFoundation":8,"CountOfCardsInFoundation":13,)"
     R"("InitialCountOfCardsOnBoard":54,"CardScaleCoef":0.975,"MoveDuration":0.25,"MoveToFoundationDuration":0.1,)"
     R"("MoveToFoundationDelay":0.06,"HalfFlipDuration":0.05})"},
    {"seed", "4242"},
    {"current_animation_speed", "2"},
    {"right_handed_mode", "false"},
    {"score", "1234"},
    {"moves", "56"},
    {"time", "789"},
    {"latest_win_date", "2026-12-20T18:30:00"},
    {"total_wins_today", "3"},
    {"best_score_today", "1500"},
    {"fewest_moves_today", "120"},
    {"fastest_win_today", "300"},
    {"game_type", "1"},
    {"previous_game_type", "1"},
    {"settings_game_mode", "4"},
    {"win_streak", "2"},
    {"total_games_played", "5"},
    {"total_games_started", "6"},
    {"stats_1_suit",
     R"({"BestScore":1200,"FewestMoves":140,"ShortestTime":420,"GamesWon":3,"GamesLost":2,"GamesWonWithoutUndo":1,)"
     R"("BestWinStreak":2})"},
    {"stats_2_suits",
     R"({"BestScore":900,"FewestMoves":180,"ShortestTime":600,"GamesWon":1,"GamesLost":4,"GamesWonWithoutUndo":0,)"
     R"("BestWinStreak":1})"},
    {"stats_3_suits",
     R"({"BestScore":700,"FewestMoves":210,"ShortestTime":900,"GamesWon":1,"GamesLost":1,"GamesWonWithoutUndo":1,)"
     R"("BestWinStreak":1})"},
    {"stats_4_suits",
     R"({"BestScore":500,"FewestMoves":250,"ShortestTime":1200,"GamesWon":1,"GamesLost":7,"GamesWonWithoutUndo":0,)"
     R"("BestWinStreak":1})"},
    {"played_seeds", "[37,12,905]"},
    // Shown once shown: the remote configuration below leaves it off at the start, so the change is to on.
    {"magic_wands_activated", "true"},
    {"auto_hint_enabled", "false"},
    {"window_placement", R"({"x":120,"y":80,"width":540,"height":960,"fullScreen":false})"},
    {"sound_enabled", "false"},
    {"music_enabled", "false"},
    {"review_first_start_date", "2026-11-02T09:15:00"},
    {"review_last_request_date", "2026-12-01T20:00:00"},
    {"review_request_count", "1"},
    {"daily_challenge", R"({"_isActive":true,"_isPreviouslyActive":false,"_hasNewNotifications":false,"_day":19797})"},
    {"completed_daily_challenges", "-749861758,887908855,"},
    {"daily_challenge_last_play_day", "2026-12-20T00:00:00"},
    {"daily_challenge_unlocked", "true"},
    {"xp_level", "4"},
    {"player_level", "5"},
    {"xp_current", "45"},
    {"xp_target", "250"},
    {"xp_new_level_reached", "true"},
    {"stars_level", "2"},
    {"stars_level_target", "5"},
    // An ad-free period that ends in 2100.
    {"no_ads_timer", R"({"noAdsEndDateTime":4102444800})"},
    {"had_no_ads_active", "true"},
    {"last_play_day", "2026-06-14T00:00:00"},
    {"total_days_played", "4"},
    {"tutorial_shown_amount", "3"},
    // Set when the first deal opened the rules: the change is back to unset.
    {"tutorial_opened_by_itself", "false"},
    // Groups no preset holds, so each differs from the day's draw.
    {"daily_goals_slot_0", R"({"Goals":[{"GoalType":0,"TargetCompletion":4}]})"},
    {"daily_goals_slot_1", R"({"Goals":[{"GoalType":2,"TargetCompletion":3}]})"},
    {"daily_goals_slot_2", R"({"Goals":[{"GoalType":1,"TargetCompletion":3},{"GoalType":0,"TargetCompletion":6}]})"},
    // Later on the same day, so the next start finds the goals' day unchanged.
    {"daily_goals_last_play_day", "2026-06-15T08:00:00"},
    {"daily_goals_games_won", "2"},
    {"daily_goals_daily_challenges_won", "1"},
    {"daily_goals_videos_watched", "1"},
    // A first day starts with news; every start of the same day clears it.
    {"daily_goals_new_notifications", "false"},
    {"daily_goals_collected", "[1,0]"},
};

// Changed by playing a move rather than by a written text.
const std::set<std::string> kChangedByPlay{"cards_data", "moves_data"};

// The whole game, played, changed and closed, then started again on the same player folder.
class StoredVariablesTest : public GameSessionTest {
protected:
    StoredVariablesTest() : GameSessionTest("stored") {
        std::ofstream(folder / "remote_config_override.json") << R"({"magic_wands_available_on_start": false})";
    }

    std::map<std::string, IStoredValue*> Registered() {
        std::map<std::string, IStoredValue*> values;
        for (IStoredValue* value : driver->App().Storage().Tracked()) {
            EXPECT_TRUE(values.emplace(value->Key(), value).second) << value->Key() << " is registered twice";
        }
        return values;
    }
    // Saved first, as at the end of a frame: reading a changed value's text marks it as saved.
    std::map<std::string, std::string> Texts() {
        driver->App().Storage().SaveDirty();
        std::map<std::string, std::string> texts;
        for (auto& [key, value] : Registered()) {
            texts[key] = value->Serialized_Save();
        }
        return texts;
    }
    // What the player's database holds, read past the game's own storage.
    std::map<std::string, std::string> Rows() {
        std::map<std::string, std::string> rows;
        sqlite3* database = nullptr;
        const std::string file = (folder / "tenfold.db").string();
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, "SELECT key, value FROM variables", -1, &select, nullptr), SQLITE_OK);
        while (select && sqlite3_step(select) == SQLITE_ROW) {
            rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        }
        sqlite3_finalize(select);
        sqlite3_close(database);
        return rows;
    }
    // Key by key, so a failure names the value that was lost.
    static void ExpectSame(const std::map<std::string, std::string>& found,
                           const std::map<std::string, std::string>& expected, const std::string& where) {
        for (const auto& [key, text] : expected) {
            const auto it = found.find(key);
            if (it == found.end()) {
                ADD_FAILURE() << key << " is missing " << where;
            } else if (it->second != text) {
                ADD_FAILURE() << key << " differs " << where << ": " << it->second.substr(0, 200) << " instead of "
                              << text.substr(0, 200);
            }
        }
        for (const auto& [key, text] : found) {
            EXPECT_TRUE(expected.contains(key)) << key << " is there " << where << " but was never stored";
        }
    }
    void PlayOneMove() {
        const auto move = LegalSingleMove();
        ASSERT_TRUE(move) << "the deal offers a move";
        const Vector2 from = ScreenOf(*move->first);
        const auto& target = Game().Cards().GetCardsInColumn(move->second);
        driver->Drag(from, ScreenOf(*target.back()), 8);
        driver->Step(60);
        ASSERT_EQ(Game().Moves().CompletedMoves().size(), 1u) << "the dragged card moved";
    }
};

TEST_F(StoredVariablesTest, EveryStoredValueChangedInPlayIsFoundAgainAfterARestart) {
    StartAndWaitForBoard(Options());
    const std::map<std::string, std::string> fresh = Texts();
    std::set<std::string> expectedKeys = kChangedByPlay;
    for (const auto& [key, text] : kChanges) {
        expectedKeys.insert(key);
    }
    for (const auto& [key, text] : fresh) {
        EXPECT_TRUE(expectedKeys.contains(key)) << key << " is stored, but this test does not change it: add it";
    }
    for (const std::string& key : expectedKeys) {
        EXPECT_TRUE(fresh.contains(key)) << key
                                         << " is kept between runs, but nothing registers it, so it is never saved";
    }

    PlayOneMove();
    std::map<std::string, IStoredValue*> registered = Registered();
    for (const auto& [key, text] : kChanges) {
        ASSERT_TRUE(registered.contains(key)) << key;
        registered[key]->Serialized_Load(text);
        registered[key]->ForceSerialize();
    }
    const std::map<std::string, std::string> changed = Texts();
    for (const auto& [key, text] : kChanges) {
        EXPECT_EQ(changed.at(key), text) << key << " reads back in another form than the one it was given";
    }
    for (const auto& [key, text] : changed) {
        EXPECT_NE(text, fresh.at(key)) << key << " did not change, so its restart proves nothing";
    }
    driver.reset();

    ExpectSame(Rows(), changed, "in the player's folder");

    driver = std::make_unique<HeadlessDriver>(Options());
    ASSERT_TRUE(driver->HasGame());
    ExpectSame(Texts(), changed, "at the next start");
}

}  // namespace
}  // namespace tenfold
