/*
 * Feeds hand-made frames of draw calls to a FrameDamage and checks which parts of the screen it
 * asks to have drawn again. A test records one frame, marks it with Shown, records the next and
 * passes a list to Damaged for the rectangles where the two differ. A call is told apart by its
 * number as well as its bounds, so something that moves gets a new number here. When Damaged
 * returns false the whole screen is to be drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameDamage.h"

namespace tenfold {
namespace {

struct DamageCall {
    std::uint64_t what;
    Rect bounds;
    bool wholeOnly = false;
};

const Rect kDamageScreen{0, 0, 720, 1280};

// Leaves the frame recorded but not yet shown. A test calls Shown() itself when this frame is to
// be what the next one is compared with.
void RecordFrame(FrameDamage& damage, const std::vector<DamageCall>& calls) {
    damage.BeginRecording();
    for (const DamageCall& call : calls) {
        damage.Record(call.what, call.bounds, call.wholeOnly);
    }
}

// One rectangle has to hold the whole area: an area split between two neighbouring rectangles
// counts as not covered.
bool Covers(const std::vector<Rect>& rects, const Rect& area) {
    for (const Rect& rect : rects) {
        if (rect.x <= area.x && rect.y <= area.y && rect.x + rect.width >= area.x + area.width &&
            rect.y + rect.height >= area.y + area.height) {
            return true;
        }
    }
    return false;
}

// Looks at the width alone, so it relies on Intersection giving no width to rectangles that are
// apart in either direction.
bool Touches(const std::vector<Rect>& rects, const Rect& area) {
    for (const Rect& rect : rects) {
        if (rect.Intersection(area).width > 0.0f) {
            return true;
        }
    }
    return false;
}

TEST(FrameDamageTest, OnlyWhatTheTwoFramesDoNotShareIsDamaged) {
    const DamageCall table{1, {0, 0, 720, 1280}};
    const DamageCall card{2, {100, 100, 50, 80}};
    const DamageCall cardMoved{3, {300, 500, 50, 80}};
    // Lies off the pixel grid on purpose: it spans 600.2 to 630.2 across and 20.7 to 50.7 down,
    // which widens to 600 to 631 and 20 to 51, the {600, 20, 31, 31} expected below.
    const DamageCall coin{4, {600.2f, 20.7f, 30, 30}};
    const DamageCall label{5, {10, 1200, 200, 40}};
    struct Case {
        std::string name;
        std::vector<DamageCall> shown;
        std::vector<DamageCall> next;
        std::vector<Rect> damaged;
        std::vector<Rect> untouched;
    };
    const std::vector<Case> cases{
        {"nothing changed", {table, card, label}, {table, card, label}, {}, {card.bounds, label.bounds}},
        {"a card moved", {table, card, label}, {table, cardMoved, label}, {card.bounds, cardMoved.bounds},
         {label.bounds}},
        {"a coin came, out to whole pixels", {table, card, label}, {table, card, coin, label}, {{600, 20, 31, 31}},
         {card.bounds, label.bounds}},
        {"a coin went", {table, card, coin, label}, {table, card, label}, {{600, 20, 31, 31}}, {card.bounds}},
        {"two apart swapped their order", {table, card, coin, label}, {table, coin, card, label}, {coin.bounds},
         {label.bounds}},
        {"two overlapping swapped their order", {table, card, cardMoved, label}, {table, cardMoved, card, label},
         {cardMoved.bounds}, {label.bounds}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FrameDamage damage;
        RecordFrame(damage, test.shown);
        damage.Shown();
        RecordFrame(damage, test.next);
        std::vector<Rect> rects;
        // True with an empty list means that nothing needs drawing, which is not the same as
        // false, where everything does. The "nothing changed" case depends on that difference.
        ASSERT_TRUE(damage.Damaged(rects, kDamageScreen));
        EXPECT_EQ(rects.empty(), test.damaged.empty());
        for (const Rect& area : test.damaged) {
            EXPECT_TRUE(Covers(rects, area)) << area.x << "," << area.y;
        }
        for (const Rect& area : test.untouched) {
            EXPECT_FALSE(Touches(rects, area)) << area.x << "," << area.y;
        }
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                EXPECT_EQ(rects[a].Intersection(rects[b]).width, 0.0f) << "the parts never overlap";
            }
        }
    }
}

TEST(FrameDamageTest, APictureScaledAnewIsDrawnWholeOrNotAtAll) {
    FrameDamage damage;
    const DamageCall scaled{7, {200, 200, 300, 300}, true};
    RecordFrame(damage, {{1, kDamageScreen}, scaled, {8, {150, 150, 100, 100}}});
    damage.Shown();
    // Only the small one beside it moved, half over the scaled picture.
    RecordFrame(damage, {{1, kDamageScreen}, scaled, {9, {160, 150, 100, 100}}});
    std::vector<Rect> rects;
    ASSERT_TRUE(damage.Damaged(rects, kDamageScreen));
    // The small picture went from 150-250 to 160-260 across, so it meets the scaled one only
    // between 200 and 260. The damage must still grow to the full 200 to 500.
    EXPECT_TRUE(Covers(rects, scaled.bounds));
}

TEST(FrameDamageTest, TheWholeScreenIsDrawnWhenNothingIsKnownOrMostOfItChanged) {
    FrameDamage damage;
    std::vector<Rect> rects;
    RecordFrame(damage, {{1, kDamageScreen}});
    EXPECT_FALSE(damage.Damaged(rects, kDamageScreen)) << "nothing on screen yet";
    damage.Shown();
    // The new call covers 1000 of 1280 rows, about 78 percent of the screen.
    RecordFrame(damage, {{1, kDamageScreen}, {2, {0, 0, 720, 1000}}});
    EXPECT_FALSE(damage.Damaged(rects, kDamageScreen)) << "most of the screen changed";
    damage.Shown();
    damage.ForgetShown();
    // This is the frame just shown, so a comparison would find no difference. The false below
    // comes from ForgetShown alone.
    RecordFrame(damage, {{1, kDamageScreen}, {2, {0, 0, 720, 1000}}});
    EXPECT_FALSE(damage.Damaged(rects, kDamageScreen)) << "the screen's pixels were lost";
}

TEST(FrameDamageTest, ManyScatteredChangesAreJoinedIntoAFewParts) {
    FrameDamage damage;
    std::vector<DamageCall> shown{{1, kDamageScreen}};
    std::vector<DamageCall> next{{1, kDamageScreen}};
    // Three bursts of coins, as three flights that set off together.
    for (int i = 0; i < 120; ++i) {
        // The three bursts start at 100, 320 and 540 and spread by up to 149, so the coins stay on
        // the 720 wide screen even after moving. The remainders scatter them the same way in each
        // run.
        const float x = 100.0f + 220.0f * float(i % 3) + float((i * 37) % 150);
        const float y = 600.0f + float((i * 53) % 200);
        shown.push_back({std::uint64_t(100 + i), {x, y, 12, 12}});
        // A new number and a small shift make every coin one call that went and one that came: 240
        // changed bounds to fit into at most kMostRects parts.
        next.push_back({std::uint64_t(1000 + i), {x + 3, y + 2, 12, 12}});
    }
    RecordFrame(damage, shown);
    damage.Shown();
    RecordFrame(damage, next);
    std::vector<Rect> rects;
    ASSERT_TRUE(damage.Damaged(rects, kDamageScreen));
    EXPECT_LE(rects.size(), FrameDamage::kMostRects);
    // Starts at 1 because entry 0 is the full-screen call that both frames share.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_TRUE(Covers(rects, shown[i].bounds));
        EXPECT_TRUE(Covers(rects, next[i].bounds));
    }
}

}  // namespace
}  // namespace tenfold
