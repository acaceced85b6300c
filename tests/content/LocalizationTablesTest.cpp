/*
 * Checks the localization tables against each other and against the keys that the C++ sources
 * name. ReadTable loads one language, and Markers reduces a text to the parts a translation must
 * keep. On the code side KeysNamedIn scans one source text with regular expressions,
 * KeysNamedInSources merges its results over the src tree, and FamilyMembers spells out the keys
 * behind each prefix that code completes at run time. One test runs the scan on small samples of
 * each form, and the last one looks up what the scan finds in the English table. A new way of
 * naming keys in code therefore needs a pattern here and a sample in that test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tenfold {
namespace {

using Table = std::map<std::string, std::string>;

const std::filesystem::path kTables = std::filesystem::path(TENFOLD_SOURCE_DIR) / "data" / "localization";
const std::filesystem::path kSources = std::filesystem::path(TENFOLD_SOURCE_DIR) / "src";
// Each entry needs a table of that name in kTables, and it also adds a "lang_" key in
// FamilyMembers, so a new language brings a new text with it.
const std::vector<std::string> kLanguages{"en", "de", "fr"};

Table ReadTable(const std::string& language) {
    std::ifstream stream(kTables / (language + ".json"));
    // With exceptions turned off, malformed JSON yields a discarded value that is not an object,
    // so it ends in the failure below instead of a throw.
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    Table table;
    if (!json.is_object()) {
        ADD_FAILURE() << language << ".json is not a JSON object";
        return table;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string() && !value.get<std::string>().empty()) {
            table[key] = value.get<std::string>();
        } else {
            // The entry is left out of the table, so the tests that look the key up will report it
            // as lacking as well. ADD_FAILURE is used since a fatal assertion cannot return from a
            // function with a result.
            ADD_FAILURE() << language << ".json: the text of " << key << " is not a non-empty string";
        }
    }
    return table;
}

// What a translation must keep as it is: the "{n}" placeholders and the inline sprites, each as often as English
// has it, and as many colour tags.
std::multiset<std::string> Markers(const std::string& text) {
    // The colour alternative stops at the equals sign, so the colour itself is not compared. "{0}
    // <color=red>x</color>" gives "{0}", "<color=" and "</color>".
    static const std::regex marker(R"(\{\d+\}|<sprite[^>]*>|<color=|</color>)");
    // A multiset keeps how often each marker occurs but not where, so a translation may reorder
    // its placeholders but not drop or repeat one.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it) {
        const std::string match = it->str();
        found.insert(match.starts_with("<color=") ? "<color=" : match);
    }
    return found;
}

// Collects, in source order and without their quotes, the string literals that look like keys: a
// letter followed by letters, digits or underscores. The regex needs the custom raw string
// delimiter because its pattern contains a parenthesis followed by a quote, which would end a
// plain raw string.
std::vector<std::string> Literals(const std::string& text) {
    static const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*)")re");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[1]);
    }
    return found;
}

// The body of the braced block that opens at `open`.
std::string BlockAt(const std::string& source, std::size_t open) {
    // The character at `open` must be the brace itself, since it raises the depth to 1 before the
    // first test for zero; on another character the loop would return at once with that single
    // character.
    int depth = 0;
    for (std::size_t i = open; i < source.size(); ++i) {
        depth += source[i] == '{' ? 1 : source[i] == '}' ? -1 : 0;
        if (depth == 0) {
            return source.substr(open, i - open + 1);
        }
    }
    // The block never closes, so the rest of the text stands in for it.
    return source.substr(open);
}

// The keys a source file hands to the localization: Localize("key"), Localize(test ? "a" : "b"), a text bound to a
// key (LocalizedTexts::Bind), the title, description and captions of an information popup of keys (localized false),
// lists of literals named key or keys that are then localized, and what a function named ...Key returns. A key built
// as "prefix" + something comes out as a family, "prefix".
struct NamedKeys {
    std::set<std::string> keys;
    std::set<std::string> families;
};

// Applies the patterns in four passes: direct keys, prefixes, lists of keys, and functions that
// return keys. It works on plain text without parsing C++, so a key counts only when its
// surroundings match one of the forms. Sets absorb a key that several passes find.
NamedKeys KeysNamedIn(const std::string& source) {
    // In these forms each capture group that matches is taken as a key, so other grouping must be
    // non-capturing. The first two want a comma or closing parenthesis after the literal, which
    // keeps a prefix such as "month_" + ... from passing as a whole key. The popup form insists on
    // false because with true the texts handed over are not keys.
    static const std::vector<std::regex> keyForms{
        std::regex(R"re(Localize\(\s*"([A-Za-z][A-Za-z0-9_]*)"\s*[,)])re"),
        std::regex(R"re(\bBind\((?:[^,;()]|\(\))*,\s*"([A-Za-z][A-Za-z0-9_]*)"\s*[,)])re"),
        std::regex(R"re(Localize\([^;()"]*\?\s*"([A-Za-z0-9_]+)"\s*:\s*"([A-Za-z0-9_]+)")re"),
        std::regex(R"re(Type::(?:Accept|Decline),\s*(?:[^,"]*\?\s*)?"([A-Za-z0-9_]+)"(?:\s*:\s*"([A-Za-z0-9_]+)")?)re"),
        std::regex(R"re((?:Invoke|ReplaceByInformationPopup)\(\s*"([A-Za-z0-9_]+)",\s*"([A-Za-z0-9_]+)",\s*false)re"),
    };
    // The plus sign after the literal is what marks a prefix, so this form and the first key form
    // cannot both match the same literal.
    static const std::regex familyForm(R"re(Localize\(\s*"([A-Za-z][A-Za-z0-9_]*)"\s*\+)re");
    // Group 1 is the name of the list and group 2 its contents. The optional colon lets it match
    // both `keys{...}` and the range of `for (const char* key : {...})`.
    static const std::regex keyList(R"re(\b(\w*[kK]eys?)\s*:?\s*\{([^{}]*)\})re");
    // The match ends with the opening brace of the body, which the pass over key functions relies
    // on to find where the body starts.
    static const std::regex keyFunction(R"re((?:const char\*|std::string)\s+(?:\w+::)*\w*Key\([^)]*\)\s*(?:const\s*)?\{)re");
    // Group 2 tells a finished key, followed by a semicolon, from a prefix, followed by a plus.
    static const std::regex returned(R"re(return\s+"([A-Za-z][A-Za-z0-9_]*)"\s*(;|\+))re");

    NamedKeys named;
    for (const std::regex& form : keyForms) {
        for (auto it = std::sregex_iterator(source.begin(), source.end(), form); it != std::sregex_iterator(); ++it) {
            // Group 0 is the whole match, so the keys begin at group 1.
            for (std::size_t group = 1; group < it->size(); ++group) {
                // The second literal of the Accept and Decline form is optional and takes no part
                // in the match when the caption is a single key.
                if ((*it)[group].matched) {
                    named.keys.insert((*it)[group]);
                }
            }
        }
    }
    for (auto it = std::sregex_iterator(source.begin(), source.end(), familyForm); it != std::sregex_iterator(); ++it) {
        named.families.insert((*it)[1]);
    }
    for (auto it = std::sregex_iterator(source.begin(), source.end(), keyList); it != std::sregex_iterator(); ++it) {
        // A list counts when what it names is then localized or made a popup caption.
        const std::regex use("(?:Localize\\(|Type::(?:Accept|Decline),)\\s*" + (*it)[1].str() + "\\b");
        // The search begins after the list, so an earlier use of the same name does not count. For
        // `keys{"time_days", "time_hours"}` a later `Localize(keys[unit]` qualifies both literals,
        // while `RemoveProcess(key, 1)` qualifies none. The word boundary keeps `key` from
        // matching `keys`.
        if (std::regex_search(source.begin() + it->position() + it->length(), source.end(), use)) {
            for (const std::string& key : Literals((*it)[2])) {
                named.keys.insert(key);
            }
        }
    }
    for (auto it = std::sregex_iterator(source.begin(), source.end(), keyFunction); it != std::sregex_iterator();
         ++it) {
        // Position plus length is one past the match, so stepping back one lands on the opening
        // brace BlockAt expects.
        const std::string body = BlockAt(source, static_cast<std::size_t>(it->position() + it->length() - 1));
        // Each return of the body is sorted by what follows its literal: `return "two_suits";`
        // adds a key, `return "stat_" + ...` adds the family "stat_".
        for (auto ret = std::sregex_iterator(body.begin(), body.end(), returned); ret != std::sregex_iterator();
             ++ret) {
            ((*ret)[2] == ";" ? named.keys : named.families).insert((*ret)[1]);
        }
    }
    return named;
}

// Each file is scanned on its own, so a list of keys counts only if it is localized in the same
// file that defines it.
NamedKeys KeysNamedInSources() {
    NamedKeys all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        std::ifstream stream(entry.path());
        std::stringstream text;
        text << stream.rdbuf();
        NamedKeys named = KeysNamedIn(text.str());
        // merge moves the set nodes over and leaves duplicates behind in `named`, which is dropped
        // at the end of the round.
        all.keys.merge(named.keys);
        all.families.merge(named.families);
    }
    return all;
}

// The keys of each family the code builds from a prefix.
std::map<std::string, std::vector<std::string>> FamilyMembers() {
    // The map's keys must equal the prefixes exactly as the scan captures them, up to the closing
    // quote, since the last test looks families up by the whole string.
    std::map<std::string, std::vector<std::string>> members;
    for (int month = 1; month <= 12; ++month) {
        // Code may add a suffix after the number as well; the family is still named by the prefix
        // alone, with members such as month_1_full.
        members["month_"].push_back("month_" + std::to_string(month) + "_full");
    }
    for (const std::string& language : kLanguages) {
        members["lang_"].push_back("lang_" + language);
    }
    for (const char* name : {"ace", "jack", "queen", "king"}) {
        members["card_"].push_back(std::string("card_") + name);
    }
    // The rows of the statistics popup, by the number of their statistic.
    for (int stat : {1, 2, 3, 5, 6, 7, 8, 9}) {
        // There is no stat_4 in the list, so no text is demanded for it.
        members["stat_"].push_back("stat_" + std::to_string(stat));
    }
    // The star chest's missing stars: full, one, and up to five or more.
    for (int missing = 0; missing <= 5; ++missing) {
        members["stars_to_chest_"].push_back("stars_to_chest_" + std::to_string(missing));
    }
    // The daily goals' chests, by their metal.
    for (const char* metal : {"bronze", "silver", "golden"}) {
        members["chest_"].push_back(std::string("chest_") + metal);
    }
    // The words of the rules' slides, one for each slide the slides file holds.
    std::ifstream slidesFile(std::filesystem::path(TENFOLD_SOURCE_DIR) / "data" / "tutorial" / "slides.json");
    const auto slides = nlohmann::json::parse(slidesFile, nullptr, false);
    // A missing or malformed file, or one without "Slides", counts as zero slides and is reported
    // below.
    const std::size_t slideCount = slides.is_object() && slides.contains("Slides") ? slides["Slides"].size() : 0;
    if (slideCount == 0) {
        ADD_FAILURE() << "data/tutorial/slides.json holds no slides to name the words of";
    }
    for (std::size_t slide = 0; slide < slideCount; ++slide) {
        // Pages count from zero, so three slides need the texts ending in 0, 1 and 2.
        members["tutorial_description_page_"].push_back("tutorial_description_page_" + std::to_string(slide));
    }
    return members;
}

// Compares in both directions: each English key must exist in the table with the same markers, and
// the table may hold no key that English lacks. English is also compared with itself, which passes
// trivially.
TEST(LocalizationTablesTest, EveryTableHasTheEnglishKeysWithTheSamePlaceholders) {
    const Table english = ReadTable("en");
    // An empty English table would leave the marker comparison with nothing to check, so the test
    // stops here.
    ASSERT_FALSE(english.empty());
    for (const std::string& language : kLanguages) {
        const Table table = ReadTable(language);
        for (const auto& [key, text] : english) {
            const auto translated = table.find(key);
            if (translated == table.end()) {
                ADD_FAILURE() << language << ".json lacks " << key;
                // There is no entry to read the markers from, so the comparison is skipped after
                // the failure.
                continue;
            }
            EXPECT_EQ(Markers(translated->second), Markers(text))
                << language << ".json: " << key << " = \"" << translated->second << "\"";
        }
        for (const auto& [key, text] : table) {
            EXPECT_TRUE(english.contains(key)) << language << ".json has " << key << ", which en.json lacks";
        }
    }
}

TEST(LocalizationTablesTest, TheScanFindsTheKeysOfEveryFormTheCodeUses) {
    // Each sample is text for the scan and is never compiled, paired with the keys it should
    // yield. The empty lists are the negative cases: a list of keys that is never localized, and
    // ordinary strings.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(title.SetText(text.Localize("house_ad_title"));)", {"house_ad_title"}},
        {R"(text.Localize("time_title", TextCase::Upper))", {"time_title"}},
        {R"(_texts.Bind(*frame.title, "stats_title"); _texts.Bind(button->Caption(), "magic_wand");)",
         {"magic_wand", "stats_title"}},
        {R"(_title->SetText(_refs.localization.Localize(stuck ? "no_more_moves" : "magic_wand"));)",
         {"magic_wand", "no_more_moves"}},
        {R"(Invoke("menu_title", "menu_description", false,
            {{InformationPopupButton::Type::Accept, "new_deal", [this] {}},
             {InformationPopupButton::Type::Accept, on.Value() ? "left_hand_mode" : "right_hand_mode", [] {}}}))",
         {"left_hand_mode", "menu_description", "menu_title", "new_deal", "right_hand_mode"}},
        {R"(ReplaceByInformationPopup("no_ads", "ads_unavailable", false, nothing);)", {"ads_unavailable", "no_ads"}},
        {R"(ReplaceByInformationPopup(text.Localize("jigsaw_locked"), description, true, nothing);)",
         {"jigsaw_locked"}},
        {R"(for (const char* key : {"demo_one_suit", "demo_two_suits"}) {
                buttons.push_back({InformationPopupButton::Type::Accept, key, [] {}});
            })",
         {"demo_one_suit", "demo_two_suits"}},
        {R"(const std::array<const char*, 2> keys{"time_days", "time_hours"};
            text += localization.Localize(keys[unit], TextCase::AsIs);)",
         {"time_days", "time_hours"}},
        {R"(for (const char* key : {"journey_goal_place_foundation"}) { animations.RemoveProcess(key, 1); })", {}},
        {R"(const char* TabKey(GameModes mode) {
                switch (mode) { case GameModes::TwoSuits: return "two_suits"; default: return "one_suit"; }
            })",
         {"one_suit", "two_suits"}},
        {R"(Log::Info("Owner", "not a key"); std::string name = "tenfold";)", {}},
    };
    for (const auto& [source, keys] : cases) {
        const NamedKeys named = KeysNamedIn(source);
        // The sets must be equal, so a key found by mistake fails as surely as one missed, and the
        // order in the expected list is free.
        EXPECT_EQ(named.keys, std::set<std::string>(keys.begin(), keys.end())) << source;
    }
    EXPECT_EQ(KeysNamedIn(R"(std::string RowKey(Stats stat) { return "stat_" + std::to_string(int(stat)); })").families,
              std::set<std::string>{"stat_"});
    EXPECT_EQ(KeysNamedIn(R"(Localize("month_" + std::to_string(month) + "_full"))").families,
              std::set<std::string>{"month_"});
}

TEST(LocalizationTablesTest, EveryKeyTheCodeNamesHasAText) {
    const Table english = ReadTable("en");
    const NamedKeys named = KeysNamedInSources();
    // A scan that misses keys the board, the bars and the popups surely name has lost its patterns, not found a
    // clean tree.
    for (const char* surelyNamed : {"new_deal", "game_over_won", "no_more_moves", "settings"}) {
        EXPECT_TRUE(named.keys.contains(surelyNamed)) << "the scan no longer finds \"" << surelyNamed << "\"";
    }
    for (const std::string& key : named.keys) {
        EXPECT_TRUE(english.contains(key)) << "the code names \"" << key << "\", which en.json lacks";
    }
    // Only families that the scan found are checked; a prefix listed in FamilyMembers but not
    // built in the sources is not looked up.
    const auto members = FamilyMembers();
    for (const std::string& family : named.families) {
        const auto listed = members.find(family);
        if (listed == members.end()) {
            ADD_FAILURE() << "the code builds keys from \"" << family << "\": list the keys it builds in FamilyMembers";
            continue;
        }
        for (const std::string& key : listed->second) {
            EXPECT_TRUE(english.contains(key)) << "the code builds \"" << key << "\", which en.json lacks";
        }
    }
}

}  // namespace
}  // namespace tenfold
