/*
 * Parses and checks the options shared by the tool's commands. Parse stores the raw text by name,
 * and Integer converts it only when a command asks, so a malformed number surfaces there and not
 * in Parse. Failures come back as nullopt with a reason in the caller's error string, which
 * Explain prints with the usage line.
 */
#include "tenfold-tool/ToolArguments.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>

namespace tenfold {

std::optional<ToolArguments> ToolArguments::Parse(std::span<const std::string> arguments,
                                                  const std::vector<std::string>& known, std::string& error) {
    ToolArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        if (option.rfind("--", 0) != 0) {
            error = "'" + option + "' is not an option (options start with --)";
            return std::nullopt;
        }
        const std::string name = option.substr(2);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            error = "unknown option " + option;
            return std::nullopt;
        }
        if (parsed._values.contains(name)) {
            error = option + " is given twice";
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        // The value is taken as it stands, even with a leading dash, so "--seed -5" works.
        parsed._values[name] = arguments[i + 1];
    }
    return parsed;
}

std::optional<std::int64_t> ToolArguments::Integer(const std::string& name, std::int64_t min, std::int64_t max,
                                                   std::string& error) const {
    auto it = _values.find(name);
    if (it == _values.end()) {
        // A missing option counts as an error here, so callers check Has first for optional ones.
        error = "--" + name + " is missing";
        return std::nullopt;
    }
    const std::string& text = it->second;
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end check is what rejects
    // "12x". Empty text and numbers too big for 64 bits fail through the error code.
    if (failure != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        error = "--" + name + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                ", not '" + text + "'";
        return std::nullopt;
    }
    return value;
}

// Unlike Integer, sets no error when the option is absent; an option given as empty text returns
// an empty string.
std::optional<std::string> ToolArguments::Text(const std::string& name) const {
    auto it = _values.find(name);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return it->second;
}

void Explain(const char* command, const char* usage, const std::string& error) {
    std::cerr << "tenfold-tool " << command << ": " << error << "\n" << usage << "\n";
}

std::optional<ToolArguments> ParseOrExplain(const char* command, const char* usage,
                                            std::span<const std::string> arguments,
                                            const std::vector<std::string>& known) {
    std::string error;
    auto parsed = ToolArguments::Parse(arguments, known, error);
    if (!parsed) {
        Explain(command, usage, error);
    }
    return parsed;
}

std::optional<DealArguments> DealArguments::From(const ToolArguments& arguments, std::string& error) {
    const auto seed = arguments.Integer("seed", std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), error);
    // Skipped after a bad seed, so its message isn't overwritten.
    const auto suits = seed ? arguments.Integer("suits", 1, 4, error) : std::nullopt;
    if (!seed || !suits) {
        return std::nullopt;
    }
    DealArguments deal;
    // The range asked for above is that of int32, so the cast loses nothing.
    deal.seed = static_cast<std::int32_t>(*seed);
    // Relies on the GameModes enumerators having the suit counts 1 to 4 as their values.
    deal.mode = static_cast<GameModes>(*suits);
    if (arguments.Has("values")) {
        const auto values = arguments.Integer("values", 1, 13, error);
        if (!values) {
            return std::nullopt;
        }
        deal.valuesPerSuit = static_cast<int>(*values);
    }
    return deal;
}

}  // namespace tenfold
