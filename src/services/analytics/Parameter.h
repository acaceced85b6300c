#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace tenfold {

// A named value of an analytics report: text, a 64-bit integer, a 64-bit floating-point number or a bool. Counts,
// seeds and numbered choices are integers, durations in seconds are floating point.
struct Parameter {
    enum class Kind { Text, Int, Float, Bool };
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    static Parameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static Parameter Int(std::string name, std::int64_t value) { return {std::move(name), value}; }
    static Parameter Float(std::string name, double value) { return {std::move(name), value}; }
    static Parameter Bool(std::string name, bool value) { return {std::move(name), value}; }

    Kind ValueKind() const { return static_cast<Kind>(value.index()); }
    bool operator==(const Parameter&) const = default;

    std::string name;
    Value value;
};

}  // namespace tenfold
