/*
 * Checks, on real files, how a file with a size limit is rolled over and how an append that fails
 * is taken back. Text goes in through RollingFile, and both the current file and the one moved
 * aside are read back and compared byte for byte.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/resource.h>

#include "engine/RollingFile.h"

namespace tenfold {
namespace {

// A file that is missing reads as empty text, so a comparison with expected content fails instead
// of throwing.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RollingFileTest : public ::testing::Test {
protected:
    RollingFileTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("tenfold-rolling-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder);
    }
    ~RollingFileTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(RollingFileTest, AnAppendThatWouldPassTheLimitMovesTheFileAsideFirst) {
    // Five bytes and five make 10, which still fits; three more would make 13, so the file moves
    // first.
    RollingFile file(folder / "log.jsonl", 10);
    ASSERT_TRUE(file.Append("1234\n"));
    ASSERT_TRUE(file.Append("6789\n"));  // ten bytes: full, not past
    EXPECT_FALSE(std::filesystem::exists(file.PreviousFile()));
    ASSERT_TRUE(file.Append("ab\n"));
    EXPECT_EQ(ReadAll(file.PreviousFile()), "1234\n6789\n");
    EXPECT_EQ(ReadAll(file.File()), "ab\n");
    // Text longer than the limit still lands, alone in its file.
    ASSERT_TRUE(file.Append("a line longer than ten\n"));
    // One earlier file is kept: the second move replaced the two lines moved aside before.
    EXPECT_EQ(ReadAll(file.PreviousFile()), "ab\n");
    EXPECT_EQ(ReadAll(file.File()), "a line longer than ten\n");
}

TEST_F(RollingFileTest, AWriteCutShortLeavesTheFileAsItWas) {
    RollingFile file(folder / "log.jsonl", 1 << 20);
    ASSERT_TRUE(file.Append(std::string(100, 'a') + "\n"));
    // The process may not grow a file past 150 bytes, so the next write stops half way, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Lowers the soft limit alone, since an ordinary process may raise that again up to the hard
    // one. The file holds 101 bytes, so 49 of the next 101 fit.
    small.rlim_cur = 150;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is checked after the limit and the signal are back, so the checks run under
    // normal conditions.
    const bool appended = file.Append(std::string(100, 'b') + "\n");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(appended);
    EXPECT_NE(file.Error().find("cannot write"), std::string::npos) << file.Error();
    EXPECT_EQ(ReadAll(file.File()), std::string(100, 'a') + "\n") << "no half line is left for the next to follow";
    // An append that works follows straight on the old text and clears the error.
    ASSERT_TRUE(file.Append("c\n"));
    EXPECT_EQ(ReadAll(file.File()), std::string(100, 'a') + "\nc\n");
    EXPECT_TRUE(file.Error().empty());
}

}  // namespace
}  // namespace tenfold
