#include "flow/CardFacesPaddings.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

// The remote text names paddings per face set; an id without an entry takes the default, and a text of the wrong
// shape is refused whole, so the paddings in use stay.
TEST(CardFacesPaddingsTest, TheRemoteTextGivesEachSetItsPaddingsAndTheDefaultForTheRest) {
    const auto read = JsonSerializer<CardFacesPaddings>::FromText(
        R"({"defaultData":{"id":"","borderWidth":4.5,"rectOffset":{"left":1,"right":2,"top":3,"bottom":4}},)"
        R"("data":[{"id":"night","rectOffset":{"left":10}},{"id":"night","borderWidth":9}]})");
    ASSERT_TRUE(read.has_value());
    const CardFacesPaddings::Data& night = read->GetDataWithId("night");
    EXPECT_EQ(night.rectOffset.left, 10);
    EXPECT_EQ(night.rectOffset.top, 0) << "a member left out is zero";
    EXPECT_FLOAT_EQ(night.borderWidth, 0.0f) << "the first entry of an id counts";
    const CardFacesPaddings::Data& other = read->GetDataWithId("Night");
    EXPECT_EQ(other.rectOffset.bottom, 4) << "ids match exactly";
    EXPECT_FLOAT_EQ(other.borderWidth, 4.5f);
    EXPECT_EQ(JsonSerializer<CardFacesPaddings>::FromText(JsonSerializer<CardFacesPaddings>::ToText(*read))
                  ->GetDataWithId("night")
                  .rectOffset.left,
              10);
    EXPECT_FALSE(JsonSerializer<CardFacesPaddings>::FromText(R"({"data":[{"id":3}]})").has_value());
}

}  // namespace
}  // namespace tenfold
