/*
 * Checks how the catalogue of win animations is read from JSON and what takes the place of data
 * that cannot be used. Text goes through the parser or a path through the loader, and the
 * resulting catalogue is checked together with the lines logged on the way. Two outcomes are kept
 * apart: a malformed file is given up as a whole and the circle serves every theme, while a sound
 * file that merely lacks a theme keeps its own entries and gets the circle for that one.
 */
#include "board/WinAnimationsFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace tenfold {
namespace {

// Every theme the catalogue offers can play: a shape of at least three anchors or a clip whose anchors have keys.
void ExpectEveryThemeIdPlays(const WinAnimationsCatalogue& catalogue) {
    for (const std::string& id : WinAnimationsCatalogue::ThemeIds()) {
        EXPECT_TRUE(catalogue.HasShape(id) || catalogue.HasClip(id)) << id << " has neither a shape nor a clip";
    }
    for (const auto& shape : catalogue.shapes) {
        EXPECT_GE(shape.anchors.size(), 3u) << shape.id;
    }
    for (const auto& clip : catalogue.clips) {
        for (const auto& keys : clip.anchors) {
            EXPECT_FALSE(keys.empty()) << clip.id;
        }
    }
}

// The circle is recognised by its anchors: the fixed number of them, each at the circle's radius
// from the origin within 0.01. A shape left over from a rejected file would fail on one or the
// other.
void ExpectTheCircleServesEveryId(const WinAnimationsCatalogue& catalogue) {
    EXPECT_TRUE(catalogue.clips.empty());
    ASSERT_EQ(catalogue.shapes.size(), WinAnimationsCatalogue::ThemeIds().size());
    for (const auto& shape : catalogue.shapes) {
        ASSERT_EQ(shape.anchors.size(), std::size_t(WinAnimationsCatalogue::CircleAnchors)) << shape.id;
        for (const Vector2& anchor : shape.anchors) {
            EXPECT_NEAR(anchor.Length(), WinAnimationsCatalogue::CircleRadius, 1e-2f) << shape.id;
        }
    }
    ExpectEveryThemeIdPlays(catalogue);
}

class WinAnimationsFileTest : public ::testing::Test {
protected:
    WinAnimationsFileTest() {
        // The sink gathers whatever is not plain information, so the tests can count complaints
        // without being upset by progress messages.
        _previous = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) {
                warnings.push_back(line);
            }
        });
    }
    // The sink holds a pointer to this fixture, so the earlier one must be back in place before
    // the fixture is gone.
    ~WinAnimationsFileTest() override { Log::SetSink(_previous); }

    WinAnimationsCatalogue ParseText(const std::string& text) {
        std::istringstream stream(text);
        return WinAnimationsFile::Parse(stream, "test.json");
    }

    std::vector<std::string> warnings;

private:
    Log::Sink _previous;
};

TEST_F(WinAnimationsFileTest, TheShippedFileHasTheHeartAndTheStarShapesAndTheFountainClip) {
    const auto catalogue =
        WinAnimationsFile::Load(std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / WinAnimationsFile::FileName);
    // The message after the check is evaluated only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_TRUE(catalogue.HasShape("heart"));
    EXPECT_TRUE(catalogue.HasShape("star"));
    EXPECT_TRUE(catalogue.HasClip("fountain"));
    EXPECT_EQ(WinAnimationsCatalogue::DefaultThemeId(), "heart");
    ExpectEveryThemeIdPlays(catalogue);
}

TEST_F(WinAnimationsFileTest, AMissingOrMalformedFileIsLoggedAndTheCircleServesEveryWinAnimation) {
    // Each text breaks one rule: a shape needs an id and three or more anchors of two numbers, and
    // a clip's anchor needs at least one key of time, x and y, with times that are not negative
    // and do not run backwards. One bad entry is enough to lose the whole file.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"shapes\": [ {\"id\": "},
        {"empty", ""},
        {"a list", "[]"},
        {"no clips", R"({"shapes": []})"},
        {"an anchor that is no point",
         R"({"shapes": [{"id": "heart", "anchors": [[0, 1], [2], [3, 4]]}], "clips": []})"},
        {"a text for a number", R"({"shapes": [{"id": "heart", "anchors": [[0, 1], ["2", 2], [3, 4]]}], "clips": []})"},
        {"two anchors", R"({"shapes": [{"id": "heart", "anchors": [[0, 1], [2, 2]]}], "clips": []})"},
        {"no id", R"({"shapes": [{"anchors": [[0, 1], [2, 2], [3, 3]]}], "clips": []})"},
        {"keys out of order",
         R"({"shapes": [], "clips": [{"id": "fountain", "anchors": [[[0.5, 0, 0], [0.2, 1, 1]]]}]})"},
        {"a negative time", R"({"shapes": [], "clips": [{"id": "fountain", "anchors": [[[-1, 0, 0]]]}]})"},
        {"an anchor without keys", R"({"shapes": [], "clips": [{"id": "fountain", "anchors": [[]]}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, because the single warning expected below must belong to this
        // text alone.
        warnings.clear();
        ExpectTheCircleServesEveryId(ParseText(c.text));
        // One line for the whole file: a rejected file must not also complain about each theme
        // that then falls back to the circle.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings.front().find("[WinAnimationsFile] test.json"), std::string::npos) << warnings.front();
    }
    warnings.clear();
    // A file that cannot be opened ends the same way as a malformed one, with a single warning and
    // a usable catalogue.
    ExpectTheCircleServesEveryId(WinAnimationsFile::Load("/nonexistent/win_animations.json"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("[WinAnimationsFile]"), std::string::npos);
}

TEST_F(WinAnimationsFileTest, AThemeIdTheFileLeavesOutGetsTheCircleAndTheRestIsKept) {
    const auto catalogue =
        ParseText(R"({"shapes": [{"id": "heart", "anchors": [[0, 100], [100, 0], [0, -100]]}],)"
                  R"( "clips": [{"id": "fountain", "anchors": [[[0, 0, 0], [1, 10, 20]], [[0.5, 5, 5]]]}]})");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("star"), std::string::npos) << warnings.front();
    // The file's heart stays first and the circle made for the star is added after it. The
    // fountain gets no circle, since a clip is enough to play it.
    ASSERT_EQ(catalogue.shapes.size(), 2u);
    EXPECT_EQ(catalogue.shapes[0].id, "heart");
    EXPECT_EQ(catalogue.shapes[0].anchors.size(), 3u);
    EXPECT_EQ(catalogue.shapes[1].id, "star");
    EXPECT_EQ(catalogue.shapes[1].anchors.size(), std::size_t(WinAnimationsCatalogue::CircleAnchors));
    const WinAnimationClipDefinition* fountain = catalogue.Clip("fountain");
    ASSERT_NE(fountain, nullptr);
    ASSERT_EQ(fountain->anchors.size(), 2u);
    // The second key [1, 10, 20] reads as time 1 at the point (10, 20). The other anchor has one
    // key at 0.5, so a track need not start at time 0.
    EXPECT_FLOAT_EQ(fountain->anchors[0][1].time, 1.0f);
    EXPECT_EQ(fountain->anchors[0][1].position, (Vector2{10.0f, 20.0f}));
    ExpectEveryThemeIdPlays(catalogue);
}

}  // namespace
}  // namespace tenfold
