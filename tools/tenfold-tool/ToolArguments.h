#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/GameModes.h"

namespace tenfold {

// The "--name value" options of one tool command.
class ToolArguments {
public:
    // Nullopt when an option is not among `known`, lacks its value or appears twice; `error` then says which and why.
    static std::optional<ToolArguments> Parse(std::span<const std::string> arguments,
                                              const std::vector<std::string>& known, std::string& error);

    bool Has(const std::string& name) const { return _values.contains(name); }
    // The option read as a whole number within [min, max]; nullopt when missing or not such a number, with the
    // reason in `error`.
    std::optional<std::int64_t> Integer(const std::string& name, std::int64_t min, std::int64_t max,
                                        std::string& error) const;
    std::optional<std::string> Text(const std::string& name) const;

private:
    std::map<std::string, std::string> _values;
};

// Parses a command's options and its deal; on a rejected argument prints "tenfold-tool COMMAND: reason" and the
// usage line to stderr.
std::optional<ToolArguments> ParseOrExplain(const char* command, const char* usage,
                                            std::span<const std::string> arguments,
                                            const std::vector<std::string>& known);
void Explain(const char* command, const char* usage, const std::string& error);

// The deal that deal, play and the other commands take: --seed S --suits M [--values V].
struct DealArguments {
    std::int32_t seed = 0;
    GameModes mode = GameModes::OneSuit;
    int valuesPerSuit = 13;

    static std::optional<DealArguments> From(const ToolArguments& arguments, std::string& error);
};

}  // namespace tenfold
