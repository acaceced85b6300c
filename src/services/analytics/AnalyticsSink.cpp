/*
 * Writes analytics reports to a file in the player folder, one JSON object per line. The public
 * report calls differ in the kind they pass to Report, which builds the text in `_line`, logs it
 * and adds it to `_pending`. At the end of each frame Flush writes everything pending in one
 * append. Both buffers are used without a lock here, so reports and flushes belong on one thread.
 */
#include "services/analytics/AnalyticsSink.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"

namespace tenfold {
namespace {

// Indexed by ValueKind, so the order must match the values of that enum.
constexpr const char* kTypeNames[] = {"text", "int", "float", "bool"};

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
    // 32 characters hold the longest results, 20 for a 64-bit integer and 24 for a double, so the
    // error code needs no check.
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendValue(std::string& out, const Parameter::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        AppendEscaped(out, *text);
    } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        AppendNumber(out, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        // JSON has no infinity or NaN.
        if (std::isfinite(*real)) {
            AppendNumber(out, *real);
        } else {
            out += "null";
        }
    } else {
        out += std::get<bool>(value) ? "true" : "false";
    }
}

}  // namespace

AnalyticsSink::AnalyticsSink(FrameLoop& frames, const Clock& clock, const std::filesystem::path& playerFolder,
                             std::uintmax_t rollSize)
    : _frames(frames),
      _clock(clock),
      _file(playerFolder / FileName, rollSize),
      _hook(frames.AddHook(FramePhase::EndOfFrame, [this](float) { Flush(); })) {}

AnalyticsSink::~AnalyticsSink() {
    // The hook captures `this`, so it goes first; the flush then writes what was reported since
    // the last frame's end.
    _frames.RemoveHook(_hook);
    Flush();
}

void AnalyticsSink::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    Report("event", name, parameters);
}

void AnalyticsSink::TrackEvent(std::string_view name) { Report("attribution", name, {}); }

void AnalyticsSink::ReportResource(std::string_view direction, std::span<const Parameter> parameters) {
    Report("resource", direction, parameters);
}

void AnalyticsSink::Report(std::string_view kind, std::string_view name, std::span<const Parameter> parameters) {
    _line.clear();
    _line += R"({"ts":")";
    _line += _clock.UtcNow().ToIsoString();
    _line += R"(Z","kind":")";
    // Added unescaped, which holds only while callers pass plain fixed words; names go through
    // AppendEscaped.
    _line += kind;
    _line += R"(","name":)";
    AppendEscaped(_line, name);
    if (!parameters.empty()) {
        _line += R"(,"params":[)";
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const Parameter& parameter = parameters[i];
            if (i > 0) {
                _line += ',';
            }
            // A parameter is a name, type and value, such as ["x","float",5]. The type is needed
            // because to_chars writes 5.0 as 5, which would read as an integer.
            _line += '[';
            AppendEscaped(_line, parameter.name);
            _line += R"(,")";
            _line += kTypeNames[static_cast<std::size_t>(parameter.ValueKind())];
            _line += R"(",)";
            AppendValue(_line, parameter.value);
            _line += ']';
        }
        _line += ']';
    }
    _line += '}';
    Log::Info("AnalyticsSink", _line);
    _pending += _line;
    _pending += '\n';
}

void AnalyticsSink::Flush() {
    if (_pending.empty()) {
        return;
    }
    if (_file.Append(_pending)) {
        _failing = false;
    } else if (!_failing) {
        // Warns once for a run of failed writes; a success resets the flag, so a later failure is
        // told again.
        _failing = true;
        Log::Warning("AnalyticsSink", _file.Error() + "; analytics reports are dropped until a write succeeds");
    }
    // Cleared after a failure too, so the buffer cannot grow without end while writes fail.
    _pending.clear();
}

}  // namespace tenfold
