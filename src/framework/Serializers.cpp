/*
 * Converts values between memory and text for storage and remote configuration. Plain numbers go
 * through the charconv functions, arrays and maps through JSON, and string lists through a comma
 * format. Unreadable numbers, booleans and JSON come back as nullopt, not as an exception, so the
 * caller decides what to keep. ParseNarrowedInt and ParseBool trim their text first, while the int
 * and float serializers take it exactly as given.
 */
#include "framework/Serializers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

namespace tenfold {
namespace {

template <class T>
std::optional<T> ParseJson(std::string_view text) {
    // Malformed text and a value of the wrong type both throw types derived from this exception,
    // so either gives nullopt.
    try {
        return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The casts matter: isspace is undefined for a negative char, which bytes above 127 can be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string IntSerializer::ToText(std::int32_t value) { return std::to_string(value); }

std::optional<std::int32_t> IntSerializer::FromText(std::string_view text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12a"
    // parses 12 but is refused. Empty text and 2147483648, one above the range, fail through the
    // error code.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string BoolSerializer::ToText(bool value) { return value ? "true" : "false"; }

std::optional<bool> BoolSerializer::FromText(std::string_view text) { return ParseBool(text); }

std::string FloatSerializer::ToText(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f becomes "0.1".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::optional<float> FloatSerializer::FromText(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string IntArraySerializer::ToText(const std::vector<std::int32_t>& value) { return nlohmann::json(value).dump(); }

std::optional<std::vector<std::int32_t>> IntArraySerializer::FromText(std::string_view text) {
    return ParseJson<std::vector<std::int32_t>>(text);
}

std::string CustomSerializer_ListString::ToText(const std::vector<std::string>& value) {
    std::string text;
    for (const auto& item : value) {
        // The comma also follows the last item: "a" and "b" become "a,b,", and an empty list
        // becomes an empty text.
        text.append(item).push_back(',');
    }
    return text;
}

std::optional<std::vector<std::string>> CustomSerializer_ListString::FromText(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const auto comma = text.find(',');
        // With no comma left, substr takes the whole rest, so a last item without its comma is
        // still read: "a,,b" gives "a" and "b".
        const auto piece = text.substr(0, comma);
        if (!piece.empty()) {
            items.emplace_back(piece);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return items;
}

std::string StringIntArrayMapSerializer::ToText(const std::map<std::string, std::vector<std::int32_t>>& value) {
    return nlohmann::json(value).dump();
}

std::optional<std::map<std::string, std::vector<std::int32_t>>> StringIntArrayMapSerializer::FromText(
    std::string_view text) {
    return ParseJson<std::map<std::string, std::vector<std::int32_t>>>(text);
}

std::string StringStringMapSerializer::ToText(const std::map<std::string, std::string>& value) {
    return nlohmann::json(value).dump();
}

std::optional<std::map<std::string, std::string>> StringStringMapSerializer::FromText(std::string_view text) {
    return ParseJson<std::map<std::string, std::string>>(text);
}

std::optional<std::int32_t> ParseNarrowedInt(std::string_view text) {
    text = Trim(text);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Keeps the low 32 bits, so 4294967297 becomes 1; only a number beyond 64 bits is refused as
    // out of range.
    return static_cast<std::int32_t>(value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "1") {
        return true;
    }
    if (lower == "false" || lower == "0") {
        return false;
    }
    // Other words, such as "yes", are not taken as false; Configurable then logs a warning and
    // keeps its current value.
    return std::nullopt;
}

}  // namespace tenfold
