#include "engine/StorageService.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tenfold {
namespace {

// The least a persisted variable is: a key, a text and a dirty flag.
class TextValue : public IStoredValue {
public:
    TextValue(std::string key, std::string text) : _key(std::move(key)), _text(std::move(text)) {}
    const std::string& Key() const override { return _key; }
    bool IsDirty() const override { return _dirty; }
    std::string Serialized_Save() override {
        _dirty = false;
        return _text;
    }
    void Serialized_Load(const std::string& text) override {
        _text = text;
        _dirty = false;
    }
    void ForceSerialize() override { _dirty = true; }
    void Set(std::string text) {
        _text = std::move(text);
        _dirty = true;
    }
    const std::string& Text() const { return _text; }

private:
    std::string _key;
    std::string _text;
    bool _dirty = false;
};

class StorageServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tenfold-storage-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        file = folder / "tenfold.db";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(StorageServiceTest, DirtyValuesRoundTripThroughARealFileAndCleanOnesAreNotWritten) {
    {
        StorageService storage(file);
        TextValue score("score", "0");
        TextValue untouched("untouched", "default");
        storage.Track(score);
        storage.Track(untouched);
        score.Set("1250");
        EXPECT_EQ(storage.SaveDirty(), 1);
        EXPECT_EQ(storage.SaveDirty(), 0);
    }
    StorageService reopened(file);
    TextValue score("score", "0");
    TextValue untouched("untouched", "default");
    reopened.Track(score);
    reopened.Track(untouched);
    EXPECT_EQ(score.Text(), "1250");
    EXPECT_EQ(untouched.Text(), "default");
}

// A game torn down while the application stays: what its values changed since the last frame is not lost.
TEST_F(StorageServiceTest, AValueThatGoesWritesItsLastChangeAndIsNoLongerSaved) {
    StorageService storage(file);
    {
        TextValue time("time", "0");
        storage.Track(time);
        time.Set("95");
        storage.Untrack(time);
        EXPECT_FALSE(time.IsDirty());
    }
    EXPECT_TRUE(storage.Tracked().empty());
    EXPECT_EQ(storage.SaveDirty(), 0) << "nothing untracked is touched again";

    StorageService reopened(file);
    TextValue time("time", "0");
    reopened.Track(time);
    EXPECT_EQ(time.Text(), "95");
}

TEST_F(StorageServiceTest, ACommittedFrameSurvivesTheProcessBeingKilled) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StorageService storage(file);
        TextValue moves("moves", "0");
        storage.Track(moves);
        moves.Set("42");
        storage.SaveDirty();
        moves.Set("43");  // changed but never committed
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    StorageService reopened(file);
    TextValue moves("moves", "0");
    reopened.Track(moves);
    EXPECT_EQ(moves.Text(), "42");
}

TEST_F(StorageServiceTest, ADamagedFileIsKeptAsideAndANewOneStartsWithDefaults) {
    const std::string garbage(4096, '\x5a');
    std::ofstream(file, std::ios::binary) << garbage;

    StorageService storage(file);
    ASSERT_TRUE(storage.IsOpen());
    ASSERT_FALSE(storage.SetAsideFile().empty());
    std::ifstream kept(storage.SetAsideFile(), std::ios::binary);
    const std::string keptBytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(keptBytes, garbage) << "the damaged file is moved, not deleted or changed";

    TextValue coins("coins", "100");
    storage.Track(coins);
    EXPECT_EQ(coins.Text(), "100");
    coins.Set("150");
    EXPECT_EQ(storage.SaveDirty(), 1);
}

}  // namespace
}  // namespace tenfold
