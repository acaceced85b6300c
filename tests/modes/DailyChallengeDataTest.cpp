/*
 * Pins down the daily challenge record: the day it holds, the seed derived from that day, its
 * stored text and the condition that reads it. The seed depends on the date alone, and a record
 * without a day takes the date the caller passes in as today. The variable around the record saves
 * and announces each setter's change within the call. A stored text it cannot accept resets the
 * record and is logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "modes/Condition_IsDailyChallenge.h"
#include "modes/DailyChallengeVariable.h"

namespace tenfold {
namespace {

struct DaySeed {
    int year, month, day;
    int seed;
};

// The completed days are stored as these numbers, so a seed that drifts loses the player's trophies.
TEST(DailyChallengeDataTest, ADaysSeedIsPinnedBitForBit) {
    // The list includes a leap day and the two midnights on either side of the moment in January
    // 2038 when signed 32-bit Unix seconds run out.
    const DaySeed days[] = {
        {1970, 1, 1, -13959179},  {2024, 3, 15, -749861758}, {2025, 1, 1, 887908855},
        {2024, 2, 29, 1471953081}, {2038, 1, 19, -803337446}, {2038, 1, 20, 196365284},
    };
    for (const auto& [year, month, day, seed] : days) {
        DailyChallengeData data;
        // A time of day is cut off: the record keeps whole days, and the seed is a midnight's.
        data.SetDate(DateTime::FromCivil(year, month, day, 18, 45, 12));
        EXPECT_EQ(data.Seed(DateTime{}), seed) << year << "-" << month << "-" << day;
        EXPECT_EQ(data.Date(DateTime{}), DateTime::FromCivil(year, month, day)) << year << "-" << month << "-" << day;
    }
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), 621355968000000000);
    // The two values lie 17104608000000000 ticks apart, which is 19797 days of 864000000000 ticks.
    // The same 19797 is the stored _day for this date.
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 15).Ticks(), 638460576000000000);
}

TEST(DailyChallengeDataTest, ARecordWithNoDayChosenReadsAsToday) {
    const DailyChallengeData fresh;
    const DateTime today = DateTime::FromCivil(2024, 3, 15);
    // Zero stands for no day chosen, so Date and Seed fall back on the day passed in, and the seed
    // equals the one listed above for that date.
    EXPECT_EQ(fresh.Day(), 0);
    EXPECT_EQ(fresh.Date(today), today);
    EXPECT_EQ(fresh.Seed(today), -749861758);
}

class DailyChallengeVariableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The earlier sink is kept so that TearDown can put it back; the lambda writes to this
        // fixture and must not stay installed after it is gone.
        previousSink = Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { Log::SetSink(previousSink); }

    Dispatcher dispatcher;
    DailyChallengeVariable record{dispatcher, "daily_challenge"};
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

TEST_F(DailyChallengeVariableTest, EachChangeIsSavedAndAnnouncedAtOnceInTheStoredForm) {
    int heard = 0;
    const auto listening = record.Subscribe([&heard] { ++heard; });
    record.SetActiveState(true);
    record.SetDate(DateTime::FromCivil(2024, 3, 15));
    record.SetNotificationsState(true);
    // Switching off after having been on is what leaves _isPreviouslyActive true in the saved
    // text.
    record.SetActiveState(false);
    EXPECT_EQ(heard, 4) << "in-place changes are announced inside the call";
    EXPECT_TRUE(record.IsDirty());
    EXPECT_EQ(record.Serialized_Save(),
              R"({"_isActive":false,"_isPreviouslyActive":true,"_hasNewNotifications":true,"_day":19797})");
}

TEST_F(DailyChallengeVariableTest, ADamagedRecordReadsAsAFreshInactiveOneAndIsSaid) {
    // These are a broken-off text, a list instead of an object, a flag of the wrong type, and days
    // too large and below zero. The last two are well-formed, so the day's range has to be checked
    // apart from the parsing.
    const char* damaged[] = {
        "{",
        "[1,2]",
        R"({"_isActive":"yes","_day":19797})",
        R"({"_isActive":true,"_day":99999999})",
        R"({"_isActive":true,"_day":-3})",
    };
    for (const char* text : damaged) {
        // Emptied for each text, so the single line expected below belongs to this load.
        logged.clear();
        EXPECT_FALSE(record.Serialized_Load(text)) << text;
        dispatcher.Update();
        // Even where the stored flag is a valid true, a bad day discards it along with the rest.
        EXPECT_FALSE(record.Value().IsActive()) << text;
        EXPECT_EQ(record.Value().Day(), 0) << text;
        ASSERT_EQ(logged.size(), 1u) << text;
        EXPECT_NE(logged[0].find("daily_challenge"), std::string::npos) << logged[0];
    }
    // The same variable must still accept a good text after the failures.
    EXPECT_TRUE(record.Serialized_Load(R"({"_isActive":true,"_day":19797})"));
    EXPECT_TRUE(record.Value().IsActive());
    EXPECT_EQ(record.Value().Seed(DateTime{}), -749861758);
}

TEST_F(DailyChallengeVariableTest, TheConditionFollowsTheRecordAndNeverHoldsWithoutOne) {
    const Condition_IsDailyChallenge playing{&record, false};
    const Condition_IsDailyChallenge notPlaying{&record, true};
    const Condition_IsDailyChallenge noRecord{nullptr, false};
    // The second field inverts the answer, but a missing record gives false before that, so this
    // one does not hold either.
    const Condition_IsDailyChallenge noRecordNot{nullptr, true};
    EXPECT_FALSE(playing.IsValid());
    EXPECT_TRUE(notPlaying.IsValid());
    record.SetActiveState(true);
    EXPECT_TRUE(playing.IsValid());
    EXPECT_FALSE(notPlaying.IsValid());
    EXPECT_FALSE(noRecord.IsValid());
    EXPECT_FALSE(noRecordNot.IsValid());
}

}  // namespace
}  // namespace tenfold
