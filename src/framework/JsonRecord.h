#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tenfold {

using Json = nlohmann::ordered_json;

// Reads one member of a stored record; a missing member keeps the field's constructed value. A member of the wrong
// type throws, so that the whole text counts as damaged rather than half read.
template <class T>
void ReadMember(const Json& json, const char* name, T& field) {
    if (auto it = json.find(name); it != json.end() && !it->is_null()) {
        field = it->template get<T>();
    }
}

// A record's stored text: one compact JSON object of its persisted members, in their stored order. The record type
// provides to_json and from_json (found by argument-dependent lookup) for nlohmann::ordered_json.
template <class T>
struct JsonSerializer {
    static std::string ToText(const T& value) { return Json(value).dump(); }
    static std::optional<T> FromText(std::string_view text) {
        if (text.empty()) {
            return std::nullopt;
        }
        try {
            const Json json = Json::parse(text);
            if (!json.is_object()) {
                return std::nullopt;
            }
            T value{};
            from_json(json, value);
            return value;
        } catch (const nlohmann::json::exception& error) {
            return std::nullopt;
        }
    }
};

}  // namespace tenfold
