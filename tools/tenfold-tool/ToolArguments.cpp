#include "tenfold-tool/ToolArguments.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tenfold {

std::optional<ToolArguments> ToolArguments::Parse(std::span<const std::string> arguments,
                                                  const std::vector<std::string>& known) {
    ToolArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        if (option.rfind("--", 0) != 0 || i + 1 >= arguments.size()) {
            return std::nullopt;
        }
        const std::string name = option.substr(2);
        if (std::find(known.begin(), known.end(), name) == known.end() || parsed._values.contains(name)) {
            return std::nullopt;
        }
        parsed._values[name] = arguments[i + 1];
    }
    return parsed;
}

std::optional<std::int64_t> ToolArguments::Integer(const std::string& name, std::int64_t min,
                                                   std::int64_t max) const {
    auto it = _values.find(name);
    if (it == _values.end()) {
        return std::nullopt;
    }
    const std::string& text = it->second;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ToolArguments::Text(const std::string& name) const {
    auto it = _values.find(name);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<DealArguments> DealArguments::From(const ToolArguments& arguments) {
    const auto seed = arguments.Integer("seed", std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max());
    const auto suits = arguments.Integer("suits", 1, 4);
    if (!seed || !suits) {
        return std::nullopt;
    }
    DealArguments deal;
    deal.seed = static_cast<std::int32_t>(*seed);
    deal.mode = static_cast<GameModes>(*suits);
    if (arguments.Has("values")) {
        const auto values = arguments.Integer("values", 1, 13);
        if (!values) {
            return std::nullopt;
        }
        deal.valuesPerSuit = static_cast<int>(*values);
    }
    return deal;
}

}  // namespace tenfold
