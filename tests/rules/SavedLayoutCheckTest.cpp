/*
 * Checks how the card manager judges a saved layout that was damaged in storage. A fixed game is
 * dealt and turned into JSON text, one spot is damaged, and the text is loaded back into the
 * variable it came from. CheckStoredLayout must then tell usable from unusable and log the reason.
 * A usable layout is initialized and compared with a snapshot, which has to be taken before the
 * damage.
 */
#include <nlohmann/json.hpp>

#include "RulesFixture.h"
#include "engine/Log.h"
#include "rules/SavedLayoutCheck.h"

namespace tenfold::test {
namespace {

// A layout as storage hands it back: the dealt game's text, damaged in one place, read in again.
class SavedLayoutCheckTest : public RulesFixture {
protected:
    void LoadDamaged(const std::function<void(nlohmann::json&)>& damage) {
        auto json = nlohmann::json::parse(CardsDataSerializer::ToText(cardsDataVariable.Value()));
        damage(json);
        cardsDataVariable.Serialized_Load(json.dump());
    }
    // The first card of AvailableCards and its copy in the pile it lies in.
    static void ForBothCopies(nlohmann::json& json, const std::function<void(nlohmann::json&)>& change) {
        auto& card = json["AvailableCards"][0];
        // The id is read before the change, so the copy in the pile is still found if the change
        // alters the id.
        const int id = card["_id"];
        change(card);
        // The pile copies are changed along with the card, since a change to one side alone would
        // make card and pile disagree, which is another kind of damage than the bad value under
        // test.
        for (const char* piles : {"BoardColumnsData", "StockColumnsData", "FoundationColumnsData"}) {
            for (auto& pile : json[piles]) {
                for (auto& copy : pile["Cards"]) {
                    if (copy["_id"] == id) {
                        change(copy);
                    }
                }
            }
        }
    }
};

TEST_F(SavedLayoutCheckTest, EachKindOfDamageIsNamedAndOnlyDisagreeingPilesAreRebuilt) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> damage;
        bool usable;
        const char* logged;
    };
    // With ten columns, 12 names none of them, and erase(9) takes the last one, counting from 0.
    // The suits 7 and 3 fail for different reasons: 7 is refused as a value, while 3 is refused
    // because a two-suit deck does not hold it.
    const Case cases[] = {
        {"untouched", [](nlohmann::json&) {}, true, ""},
        {"a card names a column that does not exist",
         [](nlohmann::json& json) { ForBothCopies(json, [](nlohmann::json& card) { card["_column"] = 12; }); }, false,
         "which does not exist"},
        {"two cards share an id",
         [](nlohmann::json& json) { json["AvailableCards"][1]["_id"] = json["AvailableCards"][0]["_id"]; }, false,
         "two cards have the id"},
        {"a value of 99",
         [](nlohmann::json& json) { ForBothCopies(json, [](nlohmann::json& c) { c["_value"] = 99; }); }, false,
         "has the value 99"},
        {"a suit of 7", [](nlohmann::json& json) { ForBothCopies(json, [](nlohmann::json& c) { c["_suit"] = 7; }); },
         false, "has the suit 7"},
        {"a card too few",
         [](nlohmann::json& json) { json["AvailableCards"].erase(json["AvailableCards"].size() - 1); }, false,
         "103 cards where the game has 104"},
        {"a suit another game mode deals",
         [](nlohmann::json& json) { ForBothCopies(json, [](nlohmann::json& c) { c["_suit"] = 3; }); }, false,
         "not the deck"},
        {"a column missing from the layout", [](nlohmann::json& json) { json["BoardColumnsData"].erase(9); }, false,
         "columns where the game has 10"},
        {"a pile lost a card the cards still place",
         [](nlohmann::json& json) { json["BoardColumnsData"][2]["Cards"].erase(0); }, true, "rebuilt from its cards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh deal for each case keeps the damage of one from reaching the next.
        Deal(7, GameModes::TwoSuits);
        const std::string dealt = Snapshot();
        LoadDamaged(c.damage);
        std::string log;
        auto previous = Log::SetSink([&](LogLevel, const std::string& line) { log += line + "\n"; });
        const bool usable = cardsManager.CheckStoredLayout();
        // The sink writes to a string local to this pass, so the previous one goes back before
        // that string dies.
        Log::SetSink(previous);
        EXPECT_EQ(usable, c.usable);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        if (c.usable) {
            // Only usable layouts get this far. For the pile that lost a card, equality with the
            // snapshot shows that the rebuilding put the card back in its place.
            cardsManager.InitializeCards(false, true);
            EXPECT_EQ(Snapshot(), dealt) << "the game goes on as it was";
        }
    }
}

}  // namespace
}  // namespace tenfold::test
