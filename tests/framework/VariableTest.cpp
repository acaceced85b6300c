/*
 * Exercises the observable variables that hold the game's saved state: numbers, records, lists and
 * dictionaries. A SetValue queues its notification for the next dispatcher update, whereas
 * ForceSerialize and the dictionary operations notify within the call. Saving and loading pass
 * through text, and the dirty mark tells whether a value still has to be stored. Text that cannot
 * be decoded is kept as it came.
 */
#include <gtest/gtest.h>

#include "engine/Dispatcher.h"
#include "framework/RecordVariable.h"
#include "framework/Variables.h"

namespace tenfold {

// A small record with a nested list, standing in for the game's layouts.
struct Pile {
    std::string name = "unnamed";
    std::vector<int> cards;
    int faceDown = 0;
};

void to_json(Json& json, const Pile& pile) {
    json = Json{{"name", pile.name}, {"cards", pile.cards}, {"faceDown", pile.faceDown}};
}

// A member missing from the text leaves its field as it was, so a new field needs a sensible
// initial value for older saves to load. Members not asked for here are ignored.
void from_json(const Json& json, Pile& pile) {
    ReadMember(json, "name", pile.name);
    ReadMember(json, "cards", pile.cards);
    ReadMember(json, "faceDown", pile.faceDown);
}

namespace {

class VariableTest : public ::testing::Test {
protected:
    Dispatcher dispatcher;
};

TEST_F(VariableTest, WritesNotifyInTheNextDispatcherUpdateAndListenersSeeTheLastValue) {
    IntVariable score(dispatcher, "score", 0);
    std::vector<int> seen;
    // The listener reads the value when it is called, not when the write was made, so the 10 is
    // never seen.
    const ScopedSubscription recording = score.Subscribe([&] { seen.push_back(score.Value()); });
    score.SetValue(10);
    score.SetValue(20);
    EXPECT_TRUE(seen.empty()) << "listeners never run inside the write";
    EXPECT_EQ(score.Value(), 20);
    EXPECT_TRUE(score.IsDirty());
    dispatcher.Update();
    EXPECT_EQ(seen, (std::vector<int>{20, 20})) << "two writes queue two notifications";
}

TEST_F(VariableTest, ForceSerializeNotifiesAtOnceAndAnUnannouncedInPlaceChangeIsNotSaved) {
    RecordVariable<Pile> pile(dispatcher, "pile", Pile{"column", {1, 2}, 1});
    // Writing the value once gives a stored text to compare with after the in-place change.
    pile.SetValue(pile.Value());
    const std::string stored = pile.Serialized_Save();
    pile.Edit().cards.push_back(3);
    EXPECT_FALSE(pile.IsDirty());
    EXPECT_EQ(pile.Serialized_Save(), stored) << "no ForceSerialize, so the old text stays";

    int calls = 0;
    const ScopedSubscription counting = pile.Subscribe([&] { ++calls; });
    // An in-place change through Edit has to be followed by this call, or it reaches neither the
    // listeners nor the saved text.
    pile.ForceSerialize();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pile.Serialized_Save(),
              R"({"name":"column","cards":[1,2,3],"faceDown":1})");
    EXPECT_FALSE(pile.IsDirty());
}

TEST_F(VariableTest, LoadingDecodesWithANotificationAndLeavesTheVariableClean) {
    RecordVariable<Pile> pile(dispatcher, "pile");
    int calls = 0;
    const ScopedSubscription counting = pile.Subscribe([&] { ++calls; });
    pile.Serialized_Load(R"({"cards":[5],"unknown":true})");
    // What was just loaded matches the store, so loading must not ask for another save.
    EXPECT_FALSE(pile.IsDirty());
    EXPECT_EQ(pile.Value().name, "unnamed") << "a missing member keeps the constructed value";
    EXPECT_EQ(pile.Value().cards, (std::vector<int>{5}));
    dispatcher.Update();
    EXPECT_EQ(calls, 1);
}

TEST_F(VariableTest, ADamagedStoredTextKeepsTheValueAndIsStoredBackUnchanged) {
    RecordVariable<Pile> pile(dispatcher, "pile", Pile{"default", {}, 0});
    // The name alone could be read, but the record is taken whole or not at all, so it stays
    // "default" and does not become "x".
    const std::string damaged = R"({"name":"x","cards":"not a list"})";
    pile.Serialized_Load(damaged);
    EXPECT_EQ(pile.Value().name, "default");
    EXPECT_EQ(pile.Serialized_Save(), damaged) << "the player's stored text is not overwritten by the default";
}

TEST_F(VariableTest, SetDefaultValueAndOverrideDefaultValue) {
    IntVariable level(dispatcher, "level", 1);
    level.OverrideDefaultValue("5");
    // Text that is not a number is ignored, so the earlier override stands and the reset goes from
    // 9 to 5, not to the constructed 1.
    level.OverrideDefaultValue("five");
    level.SetValue(9);
    level.SetDefaultValue();
    EXPECT_EQ(level.Value(), 5);
}

TEST_F(VariableTest, ListSetDefaultThenAddLeavesTheDefaultAloneAndIsSaved) {
    ListVariable_String played(dispatcher, "played", {"a"});
    played.Add("b");
    played.SetDefaultValue();
    EXPECT_TRUE(played.IsDirty()) << "a reset must reach the disk";
    // The reset list must be a copy of the default; if they were shared, this would turn the
    // default into a and c.
    played.Add("c");
    EXPECT_EQ(played.DefaultValue(), (std::vector<std::string>{"a"}));
    // The stored form puts a comma after each entry, the last one included.
    EXPECT_EQ(played.Serialized_Save(), "a,c,");
    played.Remove("a");
    // An index past the end leaves the list alone.
    played.RemoveAt(7);
    EXPECT_EQ(played.Value(), (std::vector<std::string>{"c"}));
}

TEST_F(VariableTest, DictionaryOperationsChangeInPlaceAndAnnounceAtOnce) {
    DictionaryVariable_StringIntArray ids(dispatcher, "ids");
    int calls = 0;
    const ScopedSubscription counting = ids.Subscribe([&] { ++calls; });
    ids.Add("journey", {1});
    ids.AddListValue("journey", 2);
    // Adding to an absent key does not create it, yet it still announces: the two adds, this call
    // and the Clear make the four calls counted below.
    ids.AddListValue("missing", 3);
    EXPECT_EQ(ids.Value().at("journey"), (std::vector<int>{1, 2}));
    EXPECT_FALSE(ids.ContainsKey("missing"));
    ids.Clear("journey");
    // Clear empties the list but keeps the key, since at() would throw for a missing one.
    EXPECT_TRUE(ids.Value().at("journey").empty());
    EXPECT_EQ(calls, 4);
}

TEST_F(VariableTest, ListenersOfADestroyedVariableAreNotCalled) {
    int calls = 0;
    {
        IntVariable temporary(dispatcher, "temporary");
        const ScopedSubscription counting = temporary.Subscribe([&] { ++calls; });
        // The write queues a notification that is still waiting when the variable is destroyed;
        // the update after the block must not act on it.
        temporary.SetValue(1);
    }
    dispatcher.Update();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tenfold
