/*
 * Tests the sink that turns reports into JSON lines, logs each at once and gathers them until the
 * frame ends before writing to the file. The tests send reports, step the frame loop or destroy
 * the sink, then compare the file on disk with the captured log. Besides the format they cover
 * appending across runs, moving a full file aside and what happens when a write fails. Log output
 * goes into logged for the length of each test, which is how warnings are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Log.h"
#include "services/analytics/AnalyticsSink.h"

namespace tenfold {
namespace {

// Reads in binary so that sizes and contents compare byte for byte. A file that can't be opened
// gives an empty string.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits at newlines and drops them. A missing file gives no lines, so callers check the count
// before they index.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A sink on its own frame loop and test clock, writing into a folder of its own.
class AnalyticsSinkTest : public ::testing::Test {
protected:
    AnalyticsSinkTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("tenfold-analytics-sink-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(folder);
        clock.Set(DateTime::FromCivil(2026, 6, 15, 9, 30, 5));
        // The log sink is global, so the earlier one is kept and put back in the destructor; left
        // in place, the lambda would write into a destroyed fixture.
        previousLog = Log::SetSink([this](LogLevel level, const std::string& line) {
            logged.push_back({level, line});
        });
    }
    ~AnalyticsSinkTest() override {
        // The sink goes first: it writes what still waits as it is destroyed, and needs the
        // folder, the frame loop and the captured log until then.
        sink.reset();
        Log::SetSink(previousLog);
        // The read-only fault may have left the folder locked, and its entries can't be removed
        // without write permission.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    // Assigning builds the new sink before the old one is destroyed. A test that reopens must
    // therefore reset first, so that waiting reports are on disk before the next sink starts.
    void Open() { sink = std::make_unique<AnalyticsSink>(frames, clock, folder); }
    std::filesystem::path File() const { return folder / AnalyticsSink::FileName; }
    std::filesystem::path Previous() const { return folder / (std::string(AnalyticsSink::FileName) + ".1"); }
    // Counts warnings whose line starts with the owner in brackets, so info lines that carry the
    // same prefix are left out.
    int Warnings(const std::string& owner) const {
        int count = 0;
        for (const auto& [level, line] : logged) {
            count += level == LogLevel::Warning && line.starts_with("[" + owner + "]") ? 1 : 0;
        }
        return count;
    }
    // Needs an open sink. The single parameter gives the line a params list.
    void Report(const std::string& name) {
        const Parameter parameters[] = {Parameter::Int("n", 1)};
        sink->LogEvent(name, parameters);
    }

    std::filesystem::path folder;
    Dispatcher dispatcher;
    RoutineRunner routines;
    FrameLoop frames{dispatcher, routines};
    Clock clock;
    Log::Sink previousLog;
    std::vector<std::pair<LogLevel, std::string>> logged;
    std::unique_ptr<AnalyticsSink> sink;
};

TEST_F(AnalyticsSinkTest, AFramesReportsReachTheFileTogetherAtItsEndAndTheLogAtOnce) {
    Open();
    const Parameter parameters[] = {
        Parameter::Text("mode", "Regular"),
        Parameter::Int("seed", -9007199254740993),
        Parameter::Float("time_on_previous_slide", 2.5),
        Parameter::Bool("restored", false),
        Parameter::Text("quote", "say \"hi\"\\\n\x01"),
    };
    sink->LogEvent("level_start", parameters);
    // Two seconds between reports of one frame show that each line carries the time it was
    // reported, not the time it was written.
    clock.Advance(2);
    sink->TrackEvent("game_finished");
    sink->LogEvent("admin_panel_open");
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before the frame ends";
    ASSERT_EQ(logged.size(), 3u);
    frames.Step(1.0f / 60.0f);

    const std::vector<std::string> expected{
        R"({"ts":"2026-06-15T09:30:05Z","kind":"event","name":"level_start","params":[["mode","text","Regular"],)"
        R"(["seed","int",-9007199254740993],["time_on_previous_slide","float",2.5],["restored","bool",false],)"
        R"(["quote","text","say \"hi\"\\\u000a\u0001"]]})",
        R"({"ts":"2026-06-15T09:30:07Z","kind":"attribution","name":"game_finished"})",
        R"({"ts":"2026-06-15T09:30:07Z","kind":"event","name":"admin_panel_open"})",
    };
    EXPECT_EQ(Lines(File()), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(logged[i].first, LogLevel::Info);
        // The log line is the file line behind a prefix, so the two records can't drift apart.
        EXPECT_EQ(logged[i].second, "[AnalyticsSink] " + expected[i]);
    }
    frames.Step(1.0f / 60.0f);
    EXPECT_EQ(Lines(File()).size(), 3u) << "a quiet frame writes nothing";
}

TEST_F(AnalyticsSinkTest, ReportsOfEarlierRunsAreKeptAndWhatWaitsIsWrittenWhenTheSinkGoes) {
    Open();
    Report("first_run");
    frames.Step(0.1f);
    sink.reset();
    Open();
    Report("second_run");
    // No frame has run since this report, so the destructor has to write it.
    sink.reset();
    const std::vector<std::string> lines = Lines(File());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("first_run"), std::string::npos);
    EXPECT_NE(lines[1].find("second_run"), std::string::npos);
}

TEST_F(AnalyticsSinkTest, AFileThatWouldPassFiveMegabytesIsMovedAsideKeepingOnePrevious) {
    // Ten bytes short of the limit, less than any report line needs, so the first write has to
    // move the file aside.
    const std::string old(AnalyticsSink::RollSize - 10, 'x');
    std::ofstream(File(), std::ios::binary) << old;
    Open();
    Report("after_roll");
    frames.Step(0.1f);
    EXPECT_EQ(ReadWhole(Previous()), old) << "the full file is kept whole as the previous one";
    ASSERT_EQ(Lines(File()).size(), 1u);
    EXPECT_NE(Lines(File())[0].find("after_roll"), std::string::npos);

    // Tops the file up to the limit exactly, counting the report line already in it.
    const std::string second(AnalyticsSink::RollSize - ReadWhole(File()).size(), 'y');
    std::ofstream(File(), std::ios::binary | std::ios::app) << second;
    ASSERT_EQ(std::filesystem::file_size(File()), AnalyticsSink::RollSize) << "exactly full is not yet past";
    Report("second_roll");
    frames.Step(0.1f);
    const std::string kept = ReadWhole(Previous());
    // The moved file still has exactly RollSize bytes, so the new report went into the fresh file
    // and was not split or added to the old one.
    EXPECT_EQ(kept.size(), AnalyticsSink::RollSize);
    EXPECT_NE(kept.find("after_roll"), std::string::npos) << "the older previous file was replaced";
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(AnalyticsSink::FileName) + ".2")));
    ASSERT_EQ(Lines(File()).size(), 1u);
    EXPECT_NE(Lines(File())[0].find("second_roll"), std::string::npos);
}

// One way to make writing fail: make receives the path of the report file and spoils it, or its
// folder, before the sink writes.
struct WriteFault {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
};

TEST_F(AnalyticsSinkTest, AWriteThatFailsDropsTheReportsAndIsSaidOnceUntilAWriteSucceeds) {
    std::vector<WriteFault> faults{
        {"a folder where the file should be", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"a full disk", [](const auto& file) { std::filesystem::create_symlink("/dev/full", file); }},
    };
    // Root writes into a read-only folder all the same; the two faults above refuse the write to anyone.
    if (::geteuid() != 0) {
        faults.push_back({"a read-only folder", [](const auto& file) {
                              // Read and execute stay, so the folder can still be listed and
                              // entered; without write no file can be created in it.
                              std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_read |
                                                                                   std::filesystem::perms::owner_exec);
                          }});
    }
    // Permissions come back first, or the removal would fail in a locked folder. Removing the
    // symlink leaves its target alone.
    const auto clear = [this] {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(File());
    };
    for (const WriteFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        clear();
        fault.make(File());
        logged.clear();
        Open();
        // Five failing frames in a row must give one warning, not five.
        for (int frame = 0; frame < 5; ++frame) {
            Report("dropped");
            frames.Step(0.1f);
        }
        EXPECT_EQ(Warnings("AnalyticsSink"), 1);
        EXPECT_EQ(sink->PendingBytes(), 0u) << "a failed frame's reports are dropped, not kept to grow";

        clear();
        Report("written");
        frames.Step(0.1f);
        const std::vector<std::string> lines = Lines(File());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("written"), std::string::npos);

        clear();
        fault.make(File());
        // The count is not cleared in between, so one warning from before the good write and one
        // from after it make 2.
        Report("dropped_again");
        frames.Step(0.1f);
        EXPECT_EQ(Warnings("AnalyticsSink"), 2) << "a failure after a success is said again";
        // The next fault then starts with a new sink that remembers no earlier failure.
        sink.reset();
    }
}

}  // namespace
}  // namespace tenfold
