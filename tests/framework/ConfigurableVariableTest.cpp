/*
 * Feeds remote text to configurable variables and checks which value wins: the remote one, the one
 * already held or the default. A test edits the fake source's map, then either calls Sync itself
 * or enables the variable and fires the fetch event. Numbers return to their default when the text
 * is empty or missing, while a record keeps what it holds.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/ConfigurableVariables.h"
#include "framework/RecordVariable.h"

namespace tenfold {

struct Amounts {
    int reveal = 5;
    int run = 100;
};

// Both conversions must share the namespace of Amounts, because the JSON code finds them through
// argument-dependent lookup.
void to_json(Json& json, const Amounts& amounts) { json = Json{{"reveal", amounts.reveal}, {"run", amounts.run}}; }
void from_json(const Json& json, Amounts& amounts) {
    ReadMember(json, "reveal", amounts.reveal);
    ReadMember(json, "run", amounts.run);
}

namespace {

class FakeRemoteConfig : public IRemoteConfigSource {
public:
    std::map<std::string, std::string> values;
    // A missing name gives nullopt and a stored empty text gives an empty string, so the tests can
    // tell the two apart. The explicit optional gives both branches of the conditional a common
    // type.
    std::optional<std::string> GetValue(const std::string& name) const override {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    BoolEvent& OnFetch() override { return fetched; }
    BoolEvent fetched;
};

class ConfigurableVariableTest : public ::testing::Test {
protected:
    Dispatcher dispatcher;
    FakeRemoteConfig remote;
};

TEST_F(ConfigurableVariableTest, AnIntTakesThePresentValueAndReturnsToItsDefaultWhenEmptyOrMissing) {
    IntVariable_Configurable amount(remote, dispatcher, "wild_cards_amount", 3);
    // The last number is 2 * 2^32 + 1; it is narrowed to its low 32 bits, which leaves 1, and is
    // not refused as too large.
    const struct {
        std::optional<std::string> remoteText;
        int expected;
    } cases[] = {{"7", 7}, {"", 3}, {"12", 12}, {std::nullopt, 3}, {"8589934593", 1}};
    for (const auto& c : cases) {
        // 99 is neither the default nor an expected result, so a match proves that Sync wrote the
        // value.
        amount.SetValue(99);
        if (c.remoteText) {
            remote.values["wild_cards_amount"] = *c.remoteText;
        } else {
            remote.values.erase("wild_cards_amount");
        }
        amount.Sync(true);
        EXPECT_EQ(amount.Value(), c.expected) << c.remoteText.value_or("<missing>");
    }
}

TEST_F(ConfigurableVariableTest, AnUnreadableRemoteValueIsIgnored) {
    BoolVariable_Configurable enabled(remote, dispatcher, "hints_enabled", true);
    remote.values["hints_enabled"] = "false";
    enabled.Sync(true);
    // The unreadable text leaves the false from the sync before; falling back to the default would
    // give true.
    remote.values["hints_enabled"] = "perhaps";
    enabled.Sync(true);
    EXPECT_FALSE(enabled.Value());
}

TEST_F(ConfigurableVariableTest, AFloatTakesAReadableRemoteNumberAndReturnsToItsDefaultWhenEmpty) {
    FloatVariable_Configurable period(remote, dispatcher, "auto_hint_period", 2.0f);
    const struct {
        std::optional<std::string> remoteText;
        float expected;
    } cases[] = {{"4.5", 4.5f}, {"7", 7.0f}, {"", 2.0f}, {"soon", 2.0f}, {std::nullopt, 2.0f}};
    for (const auto& c : cases) {
        period.SetValue(2.0f);
        if (c.remoteText) {
            remote.values["auto_hint_period"] = *c.remoteText;
        } else {
            remote.values.erase("auto_hint_period");
        }
        period.Sync(true);
        EXPECT_FLOAT_EQ(period.Value(), c.expected) << c.remoteText.value_or("<missing>");
    }
}

TEST_F(ConfigurableVariableTest, ARecordIsReplacedOnlyByANonEmptyTextAndFollowsEveryFetchOnceEnabled) {
    Configurable<RecordVariable<Amounts>> amounts(remote, dispatcher, "score_amounts", Amounts{});
    // The stored 6 and 120 differ from the constructed 5 and 100, which shows whether a record was
    // kept or reset.
    amounts.Serialized_Load(R"({"reveal":6,"run":120})");
    amounts.Enable();
    EXPECT_EQ(amounts.Value().reveal, 6) << "missing remote text keeps the stored record";
    remote.values["score_amounts"] = "";
    remote.fetched.Invoke(true);
    EXPECT_EQ(amounts.Value().run, 120);
    // Decoding starts from the constructed record, not the current one: reveal goes from 6 back to
    // 5, run becomes 150 and the unknown member is ignored.
    remote.values["score_amounts"] = R"({"run":150,"extra":1})";
    remote.fetched.Invoke(true);
    EXPECT_EQ(amounts.Value().run, 150);
    EXPECT_EQ(amounts.Value().reveal, 5) << "a member the remote text lacks keeps the constructed value";
    // Once disabled, the variable no longer follows the fetch event, so the 1 set next does not
    // arrive.
    amounts.Disable();
    remote.values["score_amounts"] = R"({"run":1})";
    remote.fetched.Invoke(true);
    EXPECT_EQ(amounts.Value().run, 150);
}

}  // namespace
}  // namespace tenfold
