/*
 * Reads the language tables once, settles which one is shown and answers text lookups from it,
 * with English behind it. Lookups go through two pointers into the loaded tables, which start at
 * an empty table and so are never null. A language change travels through the language variable:
 * SetLanguage only writes it, and the constructor's subscription then swaps the table and tells
 * the listeners. The tables must be read before a language is chosen, because the choice depends
 * on which of them loaded.
 */
#include "services/LocalizationSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace tenfold {
namespace {


// Two is the least width, not a limit: 7 gives "07" and 123 stays "123".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

// Works in one pass and never rescans what it inserts, so an argument that itself contains "{1}"
// appears as it is. A number with no matching argument stays in the text, braces included.
std::string FormatText(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            // An empty "{}" has to be turned away here: its empty index would pass the digit test
            // below, and std::stoul throws on an empty string.
            if (close != std::string::npos && close > i + 1) {
                const std::string index = text.substr(i + 1, close - i - 1);
                if (index.find_first_not_of("0123456789") == std::string::npos) {
                    const std::size_t n = std::stoul(index);
                    if (n < args.size()) {
                        out += args[n];
                        // Continues from the closing brace, which the loop's increment then steps
                        // over: in "{0}d" with "5", i goes from 0 to 2, then 3, giving "5d".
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

std::string LanguageOfLocale(const std::string& locale) {
    std::string language;
    for (const char c : locale) {
        // The cast matters because std::isalpha is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

LocalizationSystem::LocalizationSystem(StringVariable& languageVariable, std::filesystem::path tablesFolder,
                                       const std::vector<std::string>& systemLanguages)
    : _languageVariable(languageVariable), _folder(std::move(tablesFolder)) {
    ReadTables();
    if (_languageVariable.Value().empty()) {
        ChooseFirstLanguage(systemLanguages);
    }
    ShowChosenLanguage();
    _languageSubscription = _languageVariable.Subscribe([this] {
        // Has to be a copy, since ShowChosenLanguage overwrites the member. Comparing the two
        // keeps listeners quiet when the shown language stays the same, as when one language
        // without a table replaces another and English is shown for both.
        const std::string shown = _shownLanguage;
        ShowChosenLanguage();
        if (_shownLanguage != shown) {
            _onLanguageChanged.Invoke();
        }
    });
}

void LocalizationSystem::ReadTables() {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and is reported after it.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string language = entry.path().stem().string();
        std::ifstream stream(entry.path());
        // With exceptions turned off, malformed input gives a discarded value, which is not an
        // object, so it takes the same path as a file holding some other kind of JSON.
        const auto json = nlohmann::json::parse(stream, nullptr, false);
        if (!json.is_object()) {
            Log::Error("LocalizationSystem", "the table " + entry.path().string() + " is not a JSON object; " + language +
                                   " is not offered");
            continue;
        }
        Table& table = _tables[language];
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) {
                table[key] = value.get<std::string>();
            } else {
                Log::Warning("LocalizationSystem", "text of " + key + " in " + language + " is not a string; skipped");
            }
        }
    }
    if (error) {
        Log::Error("LocalizationSystem", "the tables folder " + _folder.string() + " cannot be read: " + error.message());
    }
    for (const auto& [language, table] : _tables) {
        _available.push_back(language);
    }
    // The map yields the codes in sorted order, and the stable partition moves only English: de,
    // en, fr becomes en, de, fr.
    std::stable_partition(_available.begin(), _available.end(),
                          [](const std::string& language) { return language == kFallbackLanguage; });
    if (auto english = _tables.find(kFallbackLanguage); english != _tables.end()) {
        // The pointer stays valid because std::map does not move its elements when others are
        // added.
        _fallback = &english->second;
    } else {
        Log::Error("LocalizationSystem", "no readable English table in " + _folder.string() + "; texts show their keys");
    }
}

bool LocalizationSystem::IsAvailable(const std::string& language) const { return _tables.contains(language); }

void LocalizationSystem::ChooseFirstLanguage(const std::vector<std::string>& systemLanguages) {
    std::string chosen = kFallbackLanguage;
    // The first locale with a table wins: given "de-AT" and "fr-FR" but tables for only en and fr,
    // the result is fr.
    for (const std::string& locale : systemLanguages) {
        if (const std::string language = LanguageOfLocale(locale); IsAvailable(language)) {
            chosen = language;
            break;
        }
    }
    Log::Info("LocalizationSystem", "first start: the texts are in " + chosen);
    _languageVariable.SetValue(chosen);
}

void LocalizationSystem::ShowChosenLanguage() {
    const std::string& chosen = _languageVariable.Value();
    if (auto table = _tables.find(chosen); table != _tables.end()) {
        _current = &table->second;
        _shownLanguage = chosen;
        return;
    }
    Log::Warning("LocalizationSystem", "no readable table for the language \"" + chosen + "\"; English is shown");
    // Only what is shown falls back; the language variable keeps the player's choice.
    _current = _fallback;
    _shownLanguage = kFallbackLanguage;
}

void LocalizationSystem::SetLanguage(const std::string& language) {
    if (!IsAvailable(language)) {
        Log::Warning("LocalizationSystem", "no table for the language \"" + language + "\"; the language stays " + _shownLanguage);
        return;
    }
    _languageVariable.SetValue(language);
}

bool LocalizationSystem::HasKey(const std::string& key) const {
    return _current->contains(key) || _fallback->contains(key);
}

std::string LocalizationSystem::Localize(const std::string& key, TextCase textCase,
                                         const std::vector<std::string>& args) const {
    if (key.empty()) {
        return {};
    }
    std::string text;
    if (auto it = _current->find(key); it != _current->end()) {
        text = it->second;
    } else if (auto fallback = _fallback->find(key); fallback != _fallback->end()) {
        text = fallback->second;
        // insert reports true only the first time, which limits the warning to one. The language
        // is part of this entry, so the same key can be reported again for another language, while
        // a key missing from both tables is recorded by itself.
        if (_reportedMissing.insert(_shownLanguage + ":" + key).second) {
            Log::Warning("LocalizationSystem", "the " + _shownLanguage + " table has no text for \"" + key +
                                     "\"; the English one is shown");
        }
    } else {
        text = key;
        if (_reportedMissing.insert(key).second) {
            Log::Warning("LocalizationSystem", "no text for key \"" + key + "\"; the key is shown");
        }
    }
    // Arguments go in before the case change, so they are upper-cased too: "{0} coins" with "five"
    // becomes "FIVE COINS". A key shown for want of a text passes through the same steps.
    text = FormatText(text, args);
    return textCase == TextCase::Upper ? ToUpperUtf8(text) : text;
}

// The month is not range-checked; 13 simply looks up "month_13_full".
std::string LocalizationSystem::MonthName(int month) const {
    return Localize("month_" + std::to_string(month) + "_full");
}

std::string LocalizationSystem::ShortDate(const DateTime& date) const {
    // The fifth of March 2024 passes "05", "03" and "2024", and the language's text decides their
    // order and separators.
    return Localize("date_short", TextCase::AsIs,
                    {TwoDigits(date.Day()), TwoDigits(date.Month()), std::to_string(date.Year())});
}

}  // namespace tenfold
