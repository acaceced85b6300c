/*
 * Checks the text forms in which values are stored: the exact form of a text list, the round trip
 * of each kind and the refusal of damaged text. A failed decode tests as false, so it cannot be
 * mistaken for a zero or an empty collection. The parsers for remote text are more lenient than
 * the stored forms.
 */
#include "framework/Serializers.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

using Items = std::vector<std::string>;

TEST(SerializersTest, ListOfTextsWritesAFollowingCommaAndDropsEmptyPiecesOnReading) {
    EXPECT_EQ(CustomSerializer_ListString::ToText({"a", "b"}), "a,b,");
    EXPECT_EQ(CustomSerializer_ListString::ToText({}), "");
    // Reading drops empty pieces, so an empty item in a list would not survive being written and
    // read back.
    const struct {
        const char* text;
        Items items;
    } cases[] = {
        {"", {}}, {",,a,,", {"a"}}, {"a,b,", {"a", "b"}}, {"a,b", {"a", "b"}}, {",", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomSerializer_ListString::FromText(c.text), c.items) << '"' << c.text << '"';
    }
}

TEST(SerializersTest, EachKindReadsBackWhatItWrote) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(IntSerializer::FromText(IntSerializer::ToText(-2147483647 - 1)), -2147483647 - 1);
    EXPECT_EQ(BoolSerializer::FromText(BoolSerializer::ToText(true)), true);
    EXPECT_EQ(FloatSerializer::FromText(FloatSerializer::ToText(0.1f)), 0.1f);
    EXPECT_EQ(IntArraySerializer::FromText(IntArraySerializer::ToText({3, -1, 4})), (std::vector<int>{3, -1, 4}));
    const std::map<std::string, std::vector<int>> ids{{"journey", {1, 2}}, {"empty", {}}};
    EXPECT_EQ(StringIntArrayMapSerializer::FromText(StringIntArrayMapSerializer::ToText(ids)), ids);
    const std::map<std::string, std::string> assets{{"back", "card_back_2"}};
    EXPECT_EQ(StringStringMapSerializer::FromText(StringStringMapSerializer::ToText(assets)), assets);
}

TEST(SerializersTest, DamagedTextsDoNotDecode) {
    EXPECT_FALSE(IntSerializer::FromText("12a"));
    // Too large for 32 bits, so the stored form refuses it; the remote parser below would narrow
    // such a number.
    EXPECT_FALSE(IntSerializer::FromText("99999999999"));
    EXPECT_FALSE(BoolSerializer::FromText("maybe"));
    EXPECT_FALSE(FloatSerializer::FromText(""));
    EXPECT_FALSE(IntArraySerializer::FromText("[1,"));
    // Valid JSON of the wrong shape is refused as well.
    EXPECT_FALSE(StringStringMapSerializer::FromText("[\"not\",\"a map\"]"));
}

TEST(SerializersTest, RemoteNumbersAreReadAs64BitsAndNarrowed) {
    EXPECT_EQ(ParseNarrowedInt(" 42 "), 42);
    // 2^32 + 1 keeps only its low 32 bits, which is 1.
    EXPECT_EQ(ParseNarrowedInt("4294967297"), 1);
    EXPECT_FALSE(ParseNarrowedInt("forty"));
    EXPECT_EQ(ParseBool("True"), true);
    EXPECT_EQ(ParseBool("0"), false);
}

}  // namespace
}  // namespace tenfold
