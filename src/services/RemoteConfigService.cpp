/*
 * Fills a table of names to text from two JSON files and answers lookups from it. Fetch rebuilds
 * the table and then tells listeners, so GetValue finds nothing until the first Fetch has run. A
 * missing, malformed or non-object file adds no entries, and loading goes on with whatever else
 * can be read.
 */
#include "services/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tenfold {
namespace {


// A configured value is text; numbers, booleans and records written as JSON are kept as their JSON text.
std::optional<std::string> ValueText(const nlohmann::ordered_json& value) {
    // Strings are taken without JSON quotes, which dump() would add: "on" becomes on, while 12
    // becomes 12 and [1, 2] becomes [1,2].
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean() || value.is_object() || value.is_array()) {
        return value.dump();
    }
    // Of what a parsed file can hold, only null gets here.
    return std::nullopt;
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::filesystem::path defaultsFile, std::filesystem::path overrideFile)
    : _defaultsFile(std::move(defaultsFile)), _overrideFile(std::move(overrideFile)) {}

void RemoteConfigService::Fetch() {
    // Without this, a name deleted from both files would keep its old value after a second Fetch.
    _values.clear();
    LoadFile(_defaultsFile, true);
    LoadFile(_overrideFile, false);
    _onFetch.Invoke(true);
}

std::optional<std::string> RemoteConfigService::GetValue(const std::string& name) const {
    if (auto it = _values.find(name); it != _values.end()) {
        return it->second;
    }
    return std::nullopt;
}

void RemoteConfigService::LoadFile(const std::filesystem::path& file, bool required) {
    std::ifstream stream(file);
    if (!stream) {
        if (required) {
            Log::Warning("RemoteConfigService", "no configuration file at " + file.string() + "; built-in defaults are used");
        }
        return;
    }
    std::stringstream text;
    text << stream.rdbuf();
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("RemoteConfigService", file.filename().string() + " is not valid JSON and is ignored: " + error.what());
        return;
    }
    if (!root.is_object()) {
        Log::Warning("RemoteConfigService", file.filename().string() + " is not a JSON object and is ignored");
        return;
    }
    for (const auto& [name, value] : root.items()) {
        if (auto valueText = ValueText(value)) {
            // Assignment lets the file loaded later win. A null in the override file is skipped,
            // so the default stays.
            _values[name] = *valueText;
        } else {
            Log::Warning("RemoteConfigService", "value of " + name + " in " + file.filename().string() + " is ignored");
        }
    }
}

}  // namespace tenfold
