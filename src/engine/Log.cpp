/*
 * Formats each message into one line and passes it to the installed sink, or to stderr when there
 * is none. One mutex covers both writing and replacing the sink, so a sink is not swapped while it
 * runs.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace tenfold {
namespace {

// A local static is built on first use, so logging also works from other files' static
// initialisers.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Info:
            break;
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view owner, std::string_view message) { Write(LogLevel::Info, owner, message); }
void Log::Warning(std::string_view owner, std::string_view message) { Write(LogLevel::Warning, owner, message); }
void Log::Error(std::string_view owner, std::string_view message) { Write(LogLevel::Error, owner, message); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    // The swap leaves the old sink in the parameter; an empty one stands for stderr and can be
    // passed back to restore it.
    std::swap(CurrentSink(), sink);
    return sink;
}

void Log::Write(LogLevel level, std::string_view owner, std::string_view message) {
    std::string line;
    line.reserve(owner.size() + message.size() + 3);
    line.append("[").append(owner).append("] ").append(message);
    // The lock is held while the sink runs and is not recursive, so a sink must not log or call
    // SetSink itself.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", LevelName(level), line.c_str());
}

}  // namespace tenfold
