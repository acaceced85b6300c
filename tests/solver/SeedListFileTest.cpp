/*
 * Checks that SeedListFile reads seeds from JSON and answers broken input with an empty list and
 * one logged error. Each test writes its own temporary file, loads it and looks at the errors
 * caught by a log sink, which TearDown replaces with the previous one.
 */
#include "services/SeedListFile.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tenfold {
namespace {

class SeedListFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previousSink = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) {
                errors.push_back(line);
            }
        });
    }
    void TearDown() override {
        // The sink captures the fixture, so it has to be removed before the fixture is destroyed.
        Log::SetSink(_previousSink);
        std::filesystem::remove(path);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    void Write(const std::string& text) { std::ofstream(path) << text; }

    // One file per test, since CTest may run the tests of this fixture at the same time.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("tenfold_seed_list_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::vector<std::string> errors;

private:
    Log::Sink _previousSink;
};

TEST_F(SeedListFileTest, ReadsPlainSeedsAndSeedsWithTheirSolutions) {
    Write(R"({"suits":1,"seeds":[[12,"01d"],-7,[2147483647,"d"]]})");
    // An entry is a seed or an array that begins with one; 2147483647 is the largest int.
    EXPECT_EQ(SeedListFile::Load(path), (std::vector<int>{12, -7, 2147483647}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SeedListFileTest, ABrokenFileIsLoggedAndGivesAnEmptyList) {
    // One bad entry voids the whole list, even after a good 1. The last number is 2 to the power
    // of 32 and fits no int.
    for (const char* text : {"", "{\"seeds\":[1,2", "[1,2]", "{\"seed\":[1]}", "{\"seeds\":[1,\"x\"]}",
                             "{\"seeds\":[[]]}", "{\"seeds\":[4294967296]}"}) {
        Write(text);
        errors.clear();
        EXPECT_TRUE(SeedListFile::Load(path).empty()) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("[SeedListFile]"), std::string::npos);
    }
    std::filesystem::remove(path);
    errors.clear();
    EXPECT_TRUE(SeedListFile::Load(path).empty());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace tenfold
