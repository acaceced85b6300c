#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tenfold {

enum class LogLevel { Info, Warning, Error };

// The developer log. Every line starts with the bracketed name of the class that speaks: "[CardsManager] ...".
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view owner, std::string_view message);
    static void Warning(std::string_view owner, std::string_view message);
    static void Error(std::string_view owner, std::string_view message);

    // Replaces where lines go (stderr by default); tests use it to read what was logged. Returns the previous sink.
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view owner, std::string_view message);
};

}  // namespace tenfold
