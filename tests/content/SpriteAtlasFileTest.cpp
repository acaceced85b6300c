/*
 * Writes, reads and damages sprite atlas files and checks which sprites survive and what is
 * logged. The fixture sends log lines to a vector and gives the test a temporary folder, so a test
 * can count the messages a load caused. A broken file must give an empty atlas, while a broken
 * entry costs only that entry.
 */
#include "engine/SpriteAtlasFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace tenfold {
namespace {

class SpriteAtlasFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so it must be replaced before the fixture object is destroyed;
        // TearDown does that.
        _previous = Log::SetSink([this](LogLevel, const std::string& line) { _lines.push_back(line); });
        // The test's name is part of the path, which keeps the tests of this fixture out of each
        // other's folders.
        _folder = std::filesystem::temp_directory_path() /
                  ("tenfold-atlas-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        Log::SetSink(_previous);
        std::filesystem::remove_all(_folder);
    }

    std::vector<std::string> _lines;
    Log::Sink _previous;
    std::filesystem::path _folder;
};

TEST_F(SpriteAtlasFileTest, SavedAtlasReadsBackWithEveryRectangleAndPivot) {
    SpriteAtlasFile atlas;
    ASSERT_TRUE(atlas.Add({"blank", 0, 0, 300, 450, 0.5f, 0.5f}));
    ASSERT_TRUE(atlas.Add({"hearts_small", 302, 0, 110, 120, 1.0f, 0.0f}));
    ASSERT_TRUE(atlas.Add({"12_r", 414, 0, 150, 120, 0.0f, 0.0f}));
    // The folder "nested" does not exist yet, so Save has to create it.
    ASSERT_TRUE(atlas.Save(_folder / "nested" / "default.atlas.json"));

    const SpriteAtlasFile loaded = SpriteAtlasFile::Load(_folder / "nested" / "default.atlas.json");
    ASSERT_EQ(loaded.Sprites().size(), 3u);
    // Sprites are looked up by name, so the order in the file is left open.
    for (const AtlasSprite& expected : atlas.Sprites()) {
        const AtlasSprite* found = loaded.Find(expected.name);
        ASSERT_NE(found, nullptr) << expected.name;
        EXPECT_EQ(found->x, expected.x);
        EXPECT_EQ(found->y, expected.y);
        EXPECT_EQ(found->width, expected.width);
        EXPECT_EQ(found->height, expected.height);
        EXPECT_FLOAT_EQ(found->pivotX, expected.pivotX);
        EXPECT_FLOAT_EQ(found->pivotY, expected.pivotY);
    }
    EXPECT_EQ(loaded.Find("spades_small"), nullptr);
    // Neither a good file nor a lookup that finds nothing may write to the log.
    EXPECT_TRUE(_lines.empty());
}

TEST_F(SpriteAtlasFileTest, PlainRectanglesWithoutPivotsAreCentred) {
    const SpriteAtlasFile atlas = SpriteAtlasFile::Parse(R"({"sprites":[{"name":"blank","x":0,"y":0,"w":300,"h":450}]})", "test");
    ASSERT_NE(atlas.Find("blank"), nullptr);
    EXPECT_EQ(atlas.Find("blank")->height, 450);
    EXPECT_FLOAT_EQ(atlas.Find("blank")->pivotX, 0.5f);
    EXPECT_FLOAT_EQ(atlas.Find("blank")->pivotY, 0.5f);
}

TEST_F(SpriteAtlasFileTest, MissingOrUnreadableFilesGiveAnEmptyAtlasAndALogLine) {
    // In turn: an empty file, JSON that breaks off, a list at the top level, sprites of the wrong
    // type, no sprites key, and the first bytes of a PNG picture.
    const std::vector<std::string> damaged = {"", "{\"sprites\":[{\"name\":\"blank\",", "[1,2,3]", R"({"sprites":{}})",
        R"({"frames":[]})", std::string("\x89PNG\r\n\x1a\n", 8)};
    for (const std::string& text : damaged) {
        _lines.clear();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(_folder / "damaged.atlas.json", std::ios::binary | std::ios::trunc) << text;
        EXPECT_TRUE(SpriteAtlasFile::Load(_folder / "damaged.atlas.json").IsEmpty()) << text;
        // Stops here when nothing was logged, since the next lines read the first entry.
        ASSERT_EQ(_lines.size(), 1u) << text;
        EXPECT_NE(_lines[0].find("[SpriteAtlasFile]"), std::string::npos);
        EXPECT_NE(_lines[0].find("damaged.atlas.json"), std::string::npos);
    }
    _lines.clear();
    EXPECT_TRUE(SpriteAtlasFile::Load(_folder / "absent.atlas.json").IsEmpty());
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_NE(_lines[0].find("absent.atlas.json"), std::string::npos);
}

TEST_F(SpriteAtlasFileTest, DamagedEntriesAreSkippedAndTheRestKept) {
    // Two of ten entries stay, the first "blank" and "13_b". The eight others fail on a negative
    // x, zero width, a width given as text, a missing height, a missing name, a height beyond a
    // 32-bit int, an entry that is no object, and a repeated name.
    const SpriteAtlasFile atlas = SpriteAtlasFile::Parse(R"({"sprites":[
        {"name":"blank","x":0,"y":0,"w":300,"h":450},
        {"name":"spades_big","x":-4,"y":0,"w":240,"h":300},
        {"name":"hearts_big","x":0,"y":0,"w":0,"h":300},
        {"name":"clubs_big","x":0,"y":0,"w":"240","h":300},
        {"name":"diamonds_big","x":0,"y":0,"w":240},
        {"x":0,"y":0,"w":10,"h":10},
        {"name":"1_r","x":0,"y":0,"w":10,"h":10000000000},
        "1_b",
        {"name":"blank","x":5,"y":5,"w":10,"h":10},
        {"name":"13_b","x":600,"y":0,"w":150,"h":120,"pivotX":"left","pivotY":7}
    ]})", "test");
    ASSERT_EQ(atlas.Sprites().size(), 2u);
    EXPECT_EQ(atlas.Find("blank")->x, 0) << "the first of two sprites with one name wins";
    ASSERT_NE(atlas.Find("13_b"), nullptr);
    // Bad pivots do not cost the sprite its place: text falls back to the centre at 0.5, and 7 is
    // limited to 1.
    EXPECT_FLOAT_EQ(atlas.Find("13_b")->pivotX, 0.5f);
    EXPECT_FLOAT_EQ(atlas.Find("13_b")->pivotY, 1.0f);
    // Skipped entries are summed up in one line, so a badly damaged file does not flood the log.
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_NE(_lines[0].find("skipped 8"), std::string::npos) << _lines[0];
}

}  // namespace
}  // namespace tenfold
