#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "framework/Event.h"
#include "framework/Variables.h"
#include "services/TextCase.h"

namespace tenfold {

// Texts of the game by key in the current language. Tables are JSON objects of key to text, one file per language
// (data/localization/en.json), all read once when the system is made. A key missing from the current language falls
// back to English and is reported once; a key missing from both is shown as the key itself and reported once. A
// table that is missing or does not read is reported and its language shows English. "{0}", "{1}", ... in a text
// take the arguments.
class LocalizationSystem {
public:
    // `systemLanguages` are the device's preferred languages, most wanted first ("de-AT", "fr", ...): on a first start,
    // while the language variable is still empty, the first of them with a table becomes the language, else English.
    LocalizationSystem(StringVariable& languageVariable, std::filesystem::path tablesFolder,
                       const std::vector<std::string>& systemLanguages = {});
    LocalizationSystem(const LocalizationSystem&) = delete;
    LocalizationSystem& operator=(const LocalizationSystem&) = delete;

    std::string Localize(const std::string& key, TextCase textCase = TextCase::AsIs,
                         const std::vector<std::string>& args = {}) const;
    bool HasKey(const std::string& key) const;

    StringVariable& CurrentLanguageVariable() { return _languageVariable; }
    // The language whose texts are shown: the chosen one, or English while the chosen one has no readable table.
    const std::string& CurrentLanguage() const { return _shownLanguage; }
    // Languages with a readable table, English first, then by code.
    const std::vector<std::string>& AvailableLanguages() const { return _available; }
    // Chooses the language kept for later runs; the texts change in the dispatcher's next update, then
    // SubscribeLanguageChanged's listeners run. A language without a table is reported and ignored.
    void SetLanguage(const std::string& language);
    // Runs after the texts changed to another language, so a view can set its texts again.
    [[nodiscard]] ScopedSubscription SubscribeLanguageChanged(std::function<void()> listener) {
        return _onLanguageChanged.Subscribe(std::move(listener));
    }

    // "month_{m}_full" for a month 1..12.
    std::string MonthName(int month) const;
    // The date in the language's short pattern ("date_short": {0} day, {1} month, both two digits, {2} year).
    std::string ShortDate(const DateTime& date) const;
    // The key of a language's own name ("lang_de" reads "Deutsch").
    static std::string LanguageNameKey(const std::string& language) { return "lang_" + language; }

    static constexpr const char* kFallbackLanguage = "en";

private:
    using Table = std::map<std::string, std::string>;

    void ReadTables();
    void ChooseFirstLanguage(const std::vector<std::string>& systemLanguages);
    void ShowChosenLanguage();
    bool IsAvailable(const std::string& language) const;

    StringVariable& _languageVariable;
    std::filesystem::path _folder;
    std::map<std::string, Table> _tables;
    std::vector<std::string> _available;
    Table _noTexts;
    const Table* _current = &_noTexts;
    const Table* _fallback = &_noTexts;
    std::string _shownLanguage = kFallbackLanguage;
    mutable std::set<std::string> _reportedMissing;
    Event<> _onLanguageChanged;
    ScopedSubscription _languageSubscription;
};

// Replaces "{0}", "{1}", ... with the arguments; other braces stay.
std::string FormatText(const std::string& text, const std::vector<std::string>& args);

// The language part of a locale name, lower case: "de-AT" and "de_AT.UTF-8" give "de".
std::string LanguageOfLocale(const std::string& locale);

}  // namespace tenfold
