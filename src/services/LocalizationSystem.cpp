/*
 * Loads key-to-text tables from JSON files and looks texts up in the current language, then in the
 * fallback one. A change of the language variable reloads the current table through the
 * subscription. Found texts get their arguments filled in and then, if asked, are put in upper
 * case.
 */
#include "services/LocalizationSystem.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace tenfold {
namespace {

constexpr const char* kOwner = "LocalizationSystem";

}  // namespace

std::string FormatText(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                const std::string index = text.substr(i + 1, close - i - 1);
                if (index.find_first_not_of("0123456789") == std::string::npos) {
                    const std::size_t n = std::stoul(index);
                    // An index without an argument stays as written: "{2}" with two arguments is
                    // copied unchanged.
                    if (n < args.size()) {
                        out += args[n];
                        // Jumps past the placeholder, so braces inside an inserted argument are
                        // not expanded again.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

LocalizationSystem::LocalizationSystem(StringVariable& languageVariable, std::filesystem::path tablesFolder)
    : _languageVariable(languageVariable), _folder(std::move(tablesFolder)) {
    // Loaded before Reload, which copies this table when the current language is the fallback.
    _fallback = LoadTable(kFallbackLanguage);
    Reload();
    _languageSubscription = _languageVariable.Subscribe([this] { Reload(); });
}

std::map<std::string, std::string> LocalizationSystem::LoadTable(const std::string& language) const {
    std::map<std::string, std::string> table;
    const std::filesystem::path file = _folder / (language + ".json");
    std::ifstream stream(file);
    if (!stream) {
        Log::Warning(kOwner, "no table for language " + language + " at " + file.string());
        return table;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which the object check
    // below rejects.
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (!json.is_object()) {
        Log::Error(kOwner, "the table " + file.string() + " is not a JSON object; its texts are not used");
        return table;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            table[key] = value.get<std::string>();
        } else {
            Log::Warning(kOwner, "text of " + key + " in " + language + " is not a string; skipped");
        }
    }
    return table;
}

void LocalizationSystem::Reload() {
    const std::string& language = _languageVariable.Value();
    // A failed load leaves the current table empty, so lookups go on to the fallback.
    _current = language == kFallbackLanguage ? _fallback : LoadTable(language);
}

bool LocalizationSystem::HasKey(const std::string& key) const {
    return _current.contains(key) || _fallback.contains(key);
}

std::string LocalizationSystem::Localize(const std::string& key, TextCase textCase,
                                         const std::vector<std::string>& args) const {
    if (key.empty()) {
        return {};
    }
    std::string text;
    if (auto it = _current.find(key); it != _current.end()) {
        text = it->second;
    } else if (auto fallback = _fallback.find(key); fallback != _fallback.end()) {
        text = fallback->second;
    } else {
        text = key;
        // insert reports true just the first time, so a text drawn repeatedly does not flood the
        // log.
        if (_reportedMissing.insert(key).second) {
            Log::Warning(kOwner, "no text for key \"" + key + "\"; the key is shown");
        }
    }
    text = FormatText(text, args);
    // Upper case comes after formatting, so the arguments are raised too.
    return textCase == TextCase::Upper ? ToUpperUtf8(text) : text;
}

std::vector<std::string> LocalizationSystem::AvailableLanguages() const {
    std::vector<std::string> languages;
    std::error_code error;
    // The error code turns a folder that cannot be opened into an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        if (entry.path().extension() == ".json") {
            languages.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting keeps the list stable.
    std::sort(languages.begin(), languages.end());
    return languages;
}

}  // namespace tenfold
