#pragma once

#include "engine/Color.h"
#include "framework/JsonRecord.h"

namespace tenfold {

// Stored colours are objects with members r, g, b and a.
inline void to_json(Json& json, const Color& color) {
    json = Json{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

inline void from_json(const Json& json, Color& color) {
    ReadMember(json, "r", color.r);
    ReadMember(json, "g", color.g);
    ReadMember(json, "b", color.b);
    ReadMember(json, "a", color.a);
}

}  // namespace tenfold
