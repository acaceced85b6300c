#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct RunResult {
    std::string output;
    int exitCode = -1;
};

// Runs tenfold-tool with the given arguments; stderr goes to a file so the usage line can be checked.
RunResult RunTool(const std::string& arguments, const std::string& stderrFile = "/dev/null") {
    const std::string command = std::string(TENFOLD_TOOL_PATH) + " " + arguments + " 2>" + stderrFile;
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof(buffer), pipe)) {
        result.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Golden(const std::string& name) {
    std::ifstream file(std::string(TENFOLD_GOLDEN_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct GoldenRun {
    const char* arguments;
    const char* golden;
};

// Other programs read this output, so its format and the deals and plays behind it are pinned.
TEST(ToolOutputTest, DealAndPlayPrintThePinnedLines) {
    const GoldenRun runs[] = {
        {"deal --seed 0 --suits 1", "deal_seed0_suits1.jsonl"},
        {"deal --seed 0 --suits 2", "deal_seed0_suits2.jsonl"},
        {"deal --seed 0 --suits 3", "deal_seed0_suits3.jsonl"},
        {"deal --seed 0 --suits 4", "deal_seed0_suits4.jsonl"},
        {"deal --seed -2147483648 --suits 2 --values 7", "deal_seedmin_suits2_values7.jsonl"},
        {"play --seed 42 --suits 1", "play_seed42_suits1.jsonl"},
        {"play --seed 42 --suits 2", "play_seed42_suits2.jsonl"},
        {"play --seed 42 --suits 3", "play_seed42_suits3.jsonl"},
        {"play --seed 42 --suits 4", "play_seed42_suits4.jsonl"},
        {"play --seed 12345 --suits 1 --values 5", "play_seed12345_suits1_values5.jsonl"},
    };
    for (const auto& run : runs) {
        const auto result = RunTool(run.arguments);
        EXPECT_EQ(result.exitCode, 0) << run.arguments;
        const std::string expected = Golden(run.golden);
        ASSERT_FALSE(expected.empty()) << run.golden;
        EXPECT_EQ(result.output, expected) << run.arguments;
    }
}

TEST(ToolOutputTest, BadArgumentsPrintUsageAndExitWithTwo) {
    const std::string stderrFile = ::testing::TempDir() + "tenfold_tool_stderr.txt";
    const char* const bad[] = {
        "",
        "shuffle --seed 1 --suits 1",
        "deal --seed 1",
        "deal --seed 1 --suits 5",
        "deal --seed 1 --suits 0",
        "deal --seed 2147483648 --suits 1",
        "deal --seed x --suits 1",
        "play --seed 1 --suits 1 --values 14",
        "play --seed 1 --suits 1 --depth 3",
        "play --seed 1 --suits 1 --suits 2",
        "play --seed 1 --suits",
    };
    for (const char* arguments : bad) {
        const auto result = RunTool(arguments, stderrFile);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_TRUE(result.output.empty()) << arguments;
        std::ifstream file(stderrFile);
        std::string line;
        std::getline(file, line);
        EXPECT_EQ(line.rfind("usage: tenfold-tool", 0), 0u) << arguments;
    }
}

}  // namespace
