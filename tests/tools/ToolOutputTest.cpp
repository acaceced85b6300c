/*
 * Runs tenfold-tool as a separate process and pins what a caller sees of it: standard output,
 * messages on stderr and the exit code. Each run goes through RunTool, which hands back output and
 * exit code, while stderr lands in a file that tests read afterwards with ReadAll. Expected output
 * comes from golden files or from strings in the tests. The codes checked are 0 for success, 2 for
 * rejected arguments and 1 for seed lists that could not be written. The build has to supply the
 * macros TENFOLD_TOOL_PATH and TENFOLD_GOLDEN_DIR.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct RunResult {
    std::string output;
    // Stays -1 when the process could not be started or did not exit normally, so it never equals
    // a code the tests expect.
    int exitCode = -1;
};

// Runs tenfold-tool with the given arguments; stderr goes to a file so the usage line can be checked.
RunResult RunTool(const std::string& arguments, const std::string& stderrFile = "/dev/null") {
    // The shell splits the arguments at spaces and strips quotes, which is how a case passes an
    // empty value with ''. Paths put into the arguments must therefore hold no spaces or shell
    // characters. The redirection empties the stderr file on each run, so read it before the next
    // one.
    const std::string command = std::string(TENFOLD_TOOL_PATH) + " " + arguments + " 2>" + stderrFile;
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    // A read of 0 bytes, at the end of the output or on an error, ends the loop. Appending by
    // count keeps zero bytes that a C string would cut off at.
    while (std::size_t read = std::fread(buffer, 1, sizeof(buffer), pipe)) {
        result.output.append(buffer, read);
    }
    // pclose waits for the process and returns a wait status, not the exit code itself, so the
    // code has to be unpacked with the macros.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A file that cannot be opened gives an empty string, the same as an empty file. Callers assert
// that the text is not empty, or a missing golden file would match a tool that printed nothing.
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
        // ASSERT leaves the whole test here, so later runs are skipped when a golden file is
        // missing; a wrong output only fails its own run.
        ASSERT_FALSE(expected.empty()) << run.golden;
        EXPECT_EQ(result.output, expected) << run.arguments;
    }
}

// The completed daily challenges are stored by these seeds, and everyone gets the same deal on the same day.
TEST(ToolOutputTest, DailyPrintsTheDaysSeedAndTheSameOneSuitDealInEveryRun) {
    const auto first = RunTool("daily --date 2024-03-15");
    const auto second = RunTool("daily --date 2024-03-15");
    EXPECT_EQ(first.exitCode, 0);
    const std::string expected = Golden("daily_2024-03-15.jsonl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(first.output, expected);
    EXPECT_EQ(second.output, first.output);
    // Adding 1 to the position keeps the line break in the compared text. Without any line break,
    // npos + 1 wraps to 0 and the comparison fails on an empty string instead of throwing.
    EXPECT_EQ(first.output.substr(0, first.output.find('\n') + 1), "{\"date\":\"2024-03-15\",\"seed\":-749861758}\n");
    const auto deal = RunTool("deal --seed -749861758 --suits 1");
    // What follows the first line must be exactly what the deal command prints for that seed with
    // one suit, which ties the two commands together.
    EXPECT_EQ(first.output.substr(first.output.find('\n') + 1), deal.output);
    const auto leapDay = RunTool("daily --date 2024-02-29");
    EXPECT_EQ(leapDay.output.substr(0, leapDay.output.find('\n')), R"({"date":"2024-02-29","seed":1471953081})");
}

// The temporary folder is shared by every test run on the machine, so each run names its files after its process.
std::string ScratchPath(const std::string& name) {
    return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

// A missing file reads as empty, so a search in it finds nothing and the check fails with a plain
// message.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ToolOutputTest, ARejectedArgumentIsNamedWithTheReasonBeforeTheUsageAndExitsWithTwo) {
    const std::string stderrFile = ScratchPath("tenfold_tool_stderr.txt");
    struct Case {
        const char* arguments;
        const char* reason;
    };
    // Each reason is matched as a part of stderr. Several values sit just outside a limit: suits 0
    // and 5 around 1 to 4, values 14 above 13, and seed 2147483648, one more than the largest
    // signed 32-bit number. 2023-02-29 has the right form but 2023 is no leap year.
    const Case cases[] = {
        {"", "usage: tenfold-tool <command>"},
        {"shuffle --seed 1 --suits 1", "usage: tenfold-tool <command>"},
        {"deal --seed 1", "deal: --suits is missing"},
        {"deal --seed 1 --suits 5", "--suits takes a whole number from 1 to 4, not '5'"},
        {"deal --seed 1 --suits 0", "--suits takes a whole number from 1 to 4, not '0'"},
        {"deal --seed 2147483648 --suits 1", "--seed takes a whole number"},
        {"deal --seed x --suits 1", "not 'x'"},
        {"play --seed 1 --suits 1 --values 14", "--values takes a whole number from 1 to 13"},
        {"play --seed 1 --suits 1 --depth 3", "unknown option --depth"},
        {"play --seed 1 --suits 1 --suits 2", "--suits is given twice"},
        {"play --seed 1 --suits", "--suits needs a value"},
        {"play seed 1", "'seed' is not an option"},
        {"solve --seed 1 --suits 1 --budget 0", "--budget takes a whole number"},
        {"replay --seed 1 --suits 1", "--solution is missing"},
        {"replay --seed 1 --suits 1 --solution /", "--solution names no readable solution: '/'"},
        {"replay --seed 1 --suits 1 --solution ''", "--solution names no readable solution: ''"},
        {"replay --seed 1 --suits 1 --solution /nonexistent/solution.json", "no readable solution"},
        {"seeds --out ''", "--out needs a folder"},
        {"seeds --threads many", "--threads takes a whole number"},
        {"daily", "--date is missing"},
        {"daily --date 2023-02-29", "--date 2023-02-29 is not a day YYYY-MM-DD"},
        {"daily --date 2024-3-15x", "is not a day"},
        {"daily --date 0000-01-01", "is not a day"},
    };
    for (const Case& c : cases) {
        const auto result = RunTool(c.arguments, stderrFile);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        // Standard output has to stay empty on a rejection, so a program reading it never takes an
        // error text for data.
        EXPECT_TRUE(result.output.empty()) << c.arguments;
        const std::string said = ReadAll(stderrFile);
        EXPECT_NE(said.find(c.reason), std::string::npos) << c.arguments << ": " << said;
        EXPECT_NE(said.find("usage: tenfold-tool"), std::string::npos) << c.arguments;
    }
    std::filesystem::remove(stderrFile);
}

// Small lists, so a whole build takes a moment.
constexpr const char* kSmallLists = " --winnable 1 --quick 1 --pool 3 --first 1 --threads 2";

TEST(ToolOutputTest, SeedListsAreWrittenWholeAndAFolderThatCannotTakeThemFailsWithOne) {
    const std::filesystem::path folder = ScratchPath("tenfold_seed_lists");
    // Clears what an earlier process with the same number may have left. The folder is not made
    // again here, so the tool has to create it.
    std::filesystem::remove_all(folder);
    const std::string stderrFile = ScratchPath("tenfold_tool_seeds_stderr.txt");

    // kSmallLists starts with a space, so it can follow the folder's path directly.
    const auto built = RunTool("seeds --out " + folder.string() + kSmallLists, stderrFile);
    EXPECT_EQ(built.exitCode, 0);
    EXPECT_NE(ReadAll(stderrFile).find("seeds: 19/19 lists"), std::string::npos) << "progress is shown";
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The search covers the whole path, so the scratch folder's own name must not contain
        // ".partial".
        EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
        ++lists;
    }
    EXPECT_EQ(lists, 19);

    // A folder where one list's name is taken by a folder: the lists before it are replaced whole, that one and the
    // ones after it stay as they were, and no partial file is left behind.
    const auto blocked = folder / "winnable_1suits.json";
    const auto later = folder / "quick_game_1values.json";
    // Sets the clock's epoch as a marker: rewriting or replacing the file would give it a new
    // time, which the check after the failed run would notice.
    std::filesystem::last_write_time(later, std::filesystem::file_time_type{});
    std::filesystem::remove(blocked);
    // The inner folder keeps the blocking one from being empty, so a plain remove cannot clear it
    // away, and its survival shows that the tool left it alone.
    std::filesystem::create_directories(blocked / "taken");
    const auto failed = RunTool("seeds --out " + folder.string() + kSmallLists, stderrFile);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(ReadAll(stderrFile).find("cannot move"), std::string::npos) << ReadAll(stderrFile);
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "taken"));
    EXPECT_EQ(std::filesystem::last_write_time(later), std::filesystem::file_time_type{}) << "not rewritten";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
    }

    // Neither path can become a folder: the first relies on a list file of that name left by the
    // builds above, and the second lies below /proc/version, which is a file on Linux.
    const struct {
        std::string out;
        const char* says;
    } unwritable[] = {
        {(folder / "winnable_2suits.json").string(), "cannot make the folder"},
        {"/proc/version/lists", "cannot make the folder"},
    };
    for (const auto& c : unwritable) {
        const auto result = RunTool("seeds --out " + c.out + kSmallLists, stderrFile);
        EXPECT_EQ(result.exitCode, 1) << c.out;
        EXPECT_NE(ReadAll(stderrFile).find(c.says), std::string::npos) << c.out << ": " << ReadAll(stderrFile);
    }
    // The checks in this test are EXPECTs, which carry on after a failure, so a failed one still
    // reaches this cleanup.
    std::filesystem::remove_all(folder);
    std::filesystem::remove(stderrFile);
}

}  // namespace
