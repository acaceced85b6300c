#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/Variables.h"
#include "services/TextCase.h"

namespace tenfold {

// Texts of the game by key in the current language. Tables are JSON objects of key to text, one file per language
// (data/localization/en.json); a key missing from the current language falls back to English, and a key missing
// from both is shown as the key itself and reported once. "{0}", "{1}", ... in a text take the arguments.
class LocalizationSystem {
public:
    LocalizationSystem(StringVariable& languageVariable, std::filesystem::path tablesFolder);
    LocalizationSystem(const LocalizationSystem&) = delete;
    LocalizationSystem& operator=(const LocalizationSystem&) = delete;

    std::string Localize(const std::string& key, TextCase textCase = TextCase::AsIs,
                         const std::vector<std::string>& args = {}) const;
    bool HasKey(const std::string& key) const;

    StringVariable& CurrentLanguageVariable() { return _languageVariable; }
    const std::string& CurrentLanguage() const { return _languageVariable.Value(); }
    // Languages with a table in the folder.
    std::vector<std::string> AvailableLanguages() const;

    // Reads the tables of the current language again.
    void Reload();

    static constexpr const char* kFallbackLanguage = "en";

private:
    std::map<std::string, std::string> LoadTable(const std::string& language) const;

    StringVariable& _languageVariable;
    std::filesystem::path _folder;
    std::map<std::string, std::string> _current;
    std::map<std::string, std::string> _fallback;
    mutable std::set<std::string> _reportedMissing;
    ScopedSubscription _languageSubscription;
};

// Replaces "{0}", "{1}", ... with the arguments; other braces stay.
std::string FormatText(const std::string& text, const std::vector<std::string>& args);

}  // namespace tenfold
