/*
 * Keeps a list of texts in a variable as one JSON text, written by ToText and read back by
 * FromText. Decoding is all or nothing.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ConfigurableVariable.h"
#include "framework/JsonRecord.h"
#include "framework/Variable.h"

namespace tenfold {

// A JSON array of texts; anything else (a number among them, an object) does not decode.
struct StringArraySerializer {
    static std::string ToText(const std::vector<std::string>& value) { return Json(value).dump(); }
    static std::optional<std::vector<std::string>> FromText(std::string_view text) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // array, so the check below rejects it too. "[]" passes and gives an empty list.
        const Json json = Json::parse(text, nullptr, false);
        if (!json.is_array()) {
            return std::nullopt;
        }
        std::vector<std::string> items;
        for (const auto& item : json) {
            // One wrong item drops the whole list: ["jigsaw", 3] gives nullopt, not a list of one.
            if (!item.is_string()) {
                return std::nullopt;
            }
            items.push_back(item.get<std::string>());
        }
        return items;
    }
};

using StringArrayVariable = Variable<std::vector<std::string>, StringArraySerializer>;
using StringArrayVariable_Configurable = Configurable<StringArrayVariable>;

}  // namespace tenfold
