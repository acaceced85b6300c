/*
 * Checks that a seed list is read from a JSON stream and that a bad one gives an empty list and a
 * single error line. The fixture collects error lines through a log sink, and the tests feed it
 * text or a stream that failed to open.
 */
#include "rules/SeedListFile.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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
    // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { Log::SetSink(_previousSink); }

    std::vector<int> Read(const std::string& text) {
        std::istringstream stream(text);
        return SeedListFile::Read(stream, "list.json");
    }

    std::vector<std::string> errors;

private:
    Log::Sink _previousSink;
};

TEST_F(SeedListFileTest, ReadsPlainSeedsAndSeedsWithTheirSolutions) {
    // An entry is either a bare seed or an array that starts with one; the text after it does not
    // show in the result. Negative seeds and the largest int, 2147483647, are kept as they are.
    EXPECT_EQ(Read(R"({"suits":1,"seeds":[[12,"01d"],-7,[2147483647,"d"]]})"), (std::vector<int>{12, -7, 2147483647}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SeedListFileTest, ABrokenListIsLoggedByNameAndGivesAnEmptyList) {
    // One bad entry spoils the whole list: the valid 1 before "x" is not returned. 4294967296 is 2
    // to the power 32, too large for an int, and has to be refused rather than cut down to 0.
    for (const char* text : {"", "{\"seeds\":[1,2", "[1,2]", "{\"seed\":[1]}", "{\"seeds\":[1,\"x\"]}",
                             "{\"seeds\":[[]]}", "{\"seeds\":[4294967296]}"}) {
        errors.clear();
        EXPECT_TRUE(Read(text).empty()) << text;
        // This has to be an assertion that stops the test, since the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("[SeedListFile] Cannot load list.json"), std::string::npos) << errors[0];
    }
}

TEST_F(SeedListFileTest, AFileThatCannotBeOpenedIsLoggedAndGivesAnEmptyList) {
    std::ifstream missing(std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "seeds" / "no_such_list.json");
    EXPECT_TRUE(SeedListFile::Read(missing, "no_such_list.json").empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_list.json: the file cannot be opened"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace tenfold
