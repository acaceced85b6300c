/*
 * Checks the generated win animations: that the JSON kept in the data directory equals the
 * generator's output, that the heart and star outlines fit the screen and go round evenly, and
 * that the fountain's jets start one after another and rise high enough. The geometry tests call
 * the generator directly, so they hold for the file only as long as the first test passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "art/WinAnimationsArt.h"

namespace tenfold::art {
namespace {

float Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

TEST(WinAnimationsArtTest, TheCheckedInFileIsWhatTheToolWrites) {
    // Binary mode prevents newline translation, so the comparison is byte for byte on each
    // platform.
    std::ifstream file(std::filesystem::path(TENFOLD_SOURCE_DIR) / "data" / "win_animations.json", std::ios::binary);
    ASSERT_TRUE(file) << "data/win_animations.json";
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), WinAnimationsArt::Json())
        << "rewrite it with tenfold-art --win-animations data/win_animations.json";
}

TEST(WinAnimationsArtTest, TheShapesGoRoundEvenlyAndFitTheNarrowestScreen) {
    for (const auto& [name, anchors] :
         {std::pair{"heart", WinAnimationsArt::Heart()}, std::pair{"star", WinAnimationsArt::Star()}}) {
        SCOPED_TRACE(name);
        ASSERT_GE(anchors.size(), 10u);
        // Half the reference width, less half a card and a margin, and well inside a 9:16 screen's height.
        for (const Point& p : anchors) {
            EXPECT_LE(std::abs(p.x), 450.0f);
            EXPECT_LE(std::abs(p.y), 600.0f);
        }
        EXPECT_NEAR(anchors.front().x, 0.0f, 1.0f) << "starts at the top middle";
        EXPECT_GT(anchors[1].x, anchors[0].x) << "and goes round clockwise";
    }
    const auto heart = WinAnimationsArt::Heart();
    const float step = Distance(heart[0], heart[1]);
    // The first chord is the yardstick, so the loop starts at the second; with a step of 40 the
    // limit is 42. Shorter chords are allowed, since a chord cuts across a bend of the curve.
    for (std::size_t k = 1; k + 1 < heart.size(); ++k) {
        // Even along the curve, so no chord is much longer than the first.
        EXPECT_LE(Distance(heart[k], heart[k + 1]), step * 1.05f) << k;
    }
}

TEST(WinAnimationsArtTest, TheFountainJetsLeaveTheSourceInTurnAndRise) {
    const auto jets = WinAnimationsArt::Fountain();
    ASSERT_EQ(jets.size(), std::size_t(WinAnimationsArt::FountainJets));
    // Starting below zero lets the first jet leave at time 0 and still pass the strict comparison.
    float previousStart = -1.0f;
    for (const auto& keys : jets) {
        ASSERT_GE(keys.size(), 10u);
        EXPECT_FLOAT_EQ(keys.front().time, 0.0f) << "every jet waits at the source from the clip's start";
        const Point source = keys.front().position;
        std::size_t leave = 0;
        // Finds the last key still at the source's height: heights 0, 0, 0, 50 give index 2. The
        // comparison is exact, so waiting keys must repeat the source's y unchanged. For a jet
        // that never leaves, the bound stops the loop at the last key and the height check fails.
        while (leave + 1 < keys.size() && keys[leave + 1].position.y == source.y) {
            ++leave;
        }
        EXPECT_GT(keys[leave].time, previousStart);
        previousStart = keys[leave].time;
        float top = source.y;
        for (std::size_t j = 1; j < keys.size(); ++j) {
            // Equal times are allowed, but time may not run backwards.
            EXPECT_GE(keys[j].time, keys[j - 1].time);
            top = std::max(top, keys[j].position.y);
        }
        EXPECT_GT(top, source.y + 900.0f);
    }
}

}  // namespace
}  // namespace tenfold::art
