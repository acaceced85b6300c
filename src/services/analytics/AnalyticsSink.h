#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/RollingFile.h"
#include "services/analytics/Parameter.h"

namespace tenfold {

// Where the game's reports go: one compact JSON line per report, appended to analytics.jsonl in the player's folder
// and said in the log. A line holds the time from the calendar clock (UTC), the kind of report, its name and its
// parameters in the order given, each as [name, type, value] with type "text", "int", "float" or "bool":
//   {"ts":"2026-06-15T12:00:00Z","kind":"event","name":"active_days","params":[["num","int",2]]}
// Kinds: "event" (a named event with parameters), "attribution" (a name alone), "resource" (a movement of an
// inventory counter, named "source" or "sink").
//
// Reports wait in memory until the end of the frame and are then written in one append, so a busy frame touches
// the disk once and a quiet one not at all. The file is moved aside to analytics.jsonl.1 once it would pass
// RollSize, keeping one previous file. A write that fails drops that frame's reports and says so once in the log
// until a write succeeds again; the game never waits for a report, nor hears that one was lost.
class AnalyticsSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::uintmax_t RollSize = 5 * 1024 * 1024;

    AnalyticsSink(FrameLoop& frames, const Clock& clock, const std::filesystem::path& playerFolder,
                  std::uintmax_t rollSize = RollSize);
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;
    ~AnalyticsSink();

    void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});
    void TrackEvent(std::string_view name);
    void ReportResource(std::string_view direction, std::span<const Parameter> parameters);

    // Writes what waits; the end of every frame does it, and so does the sink going.
    void Flush();

    const std::filesystem::path& File() const { return _file.File(); }
    std::size_t PendingBytes() const { return _pending.size(); }

private:
    void Report(std::string_view kind, std::string_view name, std::span<const Parameter> parameters);

    FrameLoop& _frames;
    const Clock& _clock;
    RollingFile _file;
    FrameLoop::HookId _hook;
    std::string _pending;
    std::string _line;
    bool _failing = false;
};

}  // namespace tenfold
