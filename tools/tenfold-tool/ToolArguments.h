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
    // Nullopt when an option is not among `known`, lacks its value or appears twice.
    static std::optional<ToolArguments> Parse(std::span<const std::string> arguments,
                                              const std::vector<std::string>& known);

    bool Has(const std::string& name) const { return _values.contains(name); }
    // The option read as a whole number within [min, max]; nullopt when missing or not such a number.
    std::optional<std::int64_t> Integer(const std::string& name, std::int64_t min, std::int64_t max) const;
    std::optional<std::string> Text(const std::string& name) const;

private:
    std::map<std::string, std::string> _values;
};

// The deal that deal, play and the other commands take: --seed S --suits M [--values V].
struct DealArguments {
    std::int32_t seed = 0;
    GameModes mode = GameModes::OneSuit;
    int valuesPerSuit = 13;

    static std::optional<DealArguments> From(const ToolArguments& arguments);
};

}  // namespace tenfold
