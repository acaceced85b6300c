#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace tenfold {

// Each serializer turns one value into its stored text and back; FromText gives nullopt for a text it cannot read.

struct IntSerializer {
    static std::string ToText(std::int32_t value);
    static std::optional<std::int32_t> FromText(std::string_view text);
};

struct BoolSerializer {
    static std::string ToText(bool value);
    static std::optional<bool> FromText(std::string_view text);
};

struct FloatSerializer {
    static std::string ToText(float value);
    static std::optional<float> FromText(std::string_view text);
};

struct StringSerializer {
    static std::string ToText(const std::string& value) { return value; }
    static std::optional<std::string> FromText(std::string_view text) { return std::string(text); }
};

struct DateTimeSerializer {
    static std::string ToText(const DateTime& value) { return value.ToIsoString(); }
    static std::optional<DateTime> FromText(std::string_view text) { return DateTime::FromIsoString(text); }
};

// A JSON array of numbers.
struct IntArraySerializer {
    static std::string ToText(const std::vector<std::int32_t>& value);
    static std::optional<std::vector<std::int32_t>> FromText(std::string_view text);
};

// Every item followed by one ","; reading drops empty pieces, so items cannot hold a ",".
struct CustomSerializer_ListString {
    static std::string ToText(const std::vector<std::string>& value);
    static std::optional<std::vector<std::string>> FromText(std::string_view text);
};

// A JSON object of arrays of numbers.
struct StringIntArrayMapSerializer {
    static std::string ToText(const std::map<std::string, std::vector<std::int32_t>>& value);
    static std::optional<std::map<std::string, std::vector<std::int32_t>>> FromText(std::string_view text);
};

// A JSON object of texts.
struct StringStringMapSerializer {
    static std::string ToText(const std::map<std::string, std::string>& value);
    static std::optional<std::map<std::string, std::string>> FromText(std::string_view text);
};

// Reads a remote or stored number the way configuration writes it: a 64-bit integer, narrowed to 32 bits.
std::optional<std::int32_t> ParseNarrowedInt(std::string_view text);
// "true"/"false" in any case, or "1"/"0".
std::optional<bool> ParseBool(std::string_view text);

}  // namespace tenfold
