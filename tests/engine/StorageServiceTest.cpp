/*
 * Checks that StorageService brings values back from real SQLite files, also after a kill, damage,
 * a lock or a failed opening. Track loads a stored text into a value, SaveDirty writes the values
 * whose flag is set and returns how many, and a second service on the same file shows what really
 * arrived. Kills happen in a forked child, so that nothing is closed or flushed on the way out.
 * Damage is done by writing over the database or its journal while no service has it open.
 */
#include "engine/StorageService.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace tenfold {
namespace {

// The least a persisted variable is: a key, a text and a dirty flag.
class TextValue : public IStoredValue {
public:
    TextValue(std::string key, std::string text) : _key(std::move(key)), _text(std::move(text)) {}
    const std::string& Key() const override { return _key; }
    bool IsDirty() const override { return _dirty; }
    // Handing out the text also clears the flag, which is why a second save right after the first
    // writes nothing.
    std::string Serialized_Save() override {
        _dirty = false;
        return _text;
    }
    // A text starting with "damaged" plays the part of one that cannot be decoded. It is refused
    // before anything is changed, so the value keeps its default.
    bool Serialized_Load(const std::string& text) override {
        if (text.starts_with("damaged")) {
            return false;
        }
        _text = text;
        _dirty = false;
        return true;
    }
    // Sets the flag without a change of text, so the same text can be written again.
    void ForceSerialize() override { _dirty = true; }
    // Marks the value dirty even when the new text equals the old one.
    void Set(std::string text) {
        _text = std::move(text);
        _dirty = true;
    }
    const std::string& Text() const { return _text; }

private:
    std::string _key;
    std::string _text;
    // Starts clean, so a default is not written until something sets the value.
    bool _dirty = false;
};

class StorageServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tenfold-storage-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        // A path only. The service creates the database, unless a test puts something else there
        // first.
        file = folder / "tenfold.db";
    }
    // Removes the journal files beside the database as well. The services are locals of the test
    // body, so they are closed by now.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs SQL on the database file with a connection of its own, as another program (or a damaged past) would.
    void RunSql(const std::filesystem::path& database, const std::string& sql) {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(connection);
    }
    std::vector<std::string> ReadColumn(const std::filesystem::path& database, const std::string& sql) {
        std::vector<std::string> texts;
        sqlite3* connection = nullptr;
        // Opened for reading, so a look at the result cannot create or change the database. A
        // query that fails yields an empty list, which the comparisons then report.
        sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        // The statement has to go first, because sqlite3_close refuses to close a connection that
        // still has one.
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return texts;
    }
    // Runs `play` in a child process, which ends it with KillNow() while what it made is still alive, as a phone
    // ends a game without a word; true when the child was killed.
    static bool RunAndKill(const std::function<void()>& play) {
        // The child works on a copy of the test's memory, so what it does reaches the parent
        // through the files alone. Checks that fail in there are not counted by the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            play();
            ::_exit(0);
        }
        int status = 0;
        // Coming to the end of `play`, or dying of another signal, gives false, so a test cannot
        // take a crash for the intended kill.
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // SIGKILL cannot be caught: no destructor runs, so no last save and no orderly closing of the
    // database can help the test.
    static void KillNow() { ::raise(SIGKILL); }
    // Counts the log lines of one owner that contain a phrase while the action runs.
    int CountLogLines(const std::string& phrase, const std::function<void()>& action) {
        int count = 0;
        // The counting sink takes the place of the previous one while the action runs, and the
        // previous one is put back afterwards.
        auto previous = Log::SetSink([&](LogLevel, const std::string& line) {
            if (line.find(phrase) != std::string::npos) {
                ++count;
            }
        });
        action();
        Log::SetSink(previous);
        return count;
    }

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
        // One of the two tracked values was set. The next call returns 0 because saving cleared
        // its flag.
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
        // The value has to be untracked while it still exists, as this call reads its text for the
        // last write.
        storage.Untrack(time);
        EXPECT_FALSE(time.IsDirty());
    }
    EXPECT_TRUE(storage.Tracked().empty());
    EXPECT_EQ(storage.SaveDirty(), 0) << "nothing untracked is touched again";

    // Opened while the first service still is, so the text must already be committed to be seen
    // here.
    StorageService reopened(file);
    TextValue time("time", "0");
    reopened.Track(time);
    EXPECT_EQ(time.Text(), "95");
}

TEST_F(StorageServiceTest, ACommittedFrameSurvivesTheProcessBeingKilled) {
    ASSERT_TRUE(RunAndKill([this] {
        StorageService storage(file);
        TextValue moves("moves", "0");
        storage.Track(moves);
        moves.Set("42");
        storage.SaveDirty();
        moves.Set("43");  // changed but never committed
        KillNow();
    }));

    StorageService reopened(file);
    TextValue moves("moves", "0");
    reopened.Track(moves);
    EXPECT_EQ(moves.Text(), "42");
}

TEST_F(StorageServiceTest, ADamagedFileIsKeptAsideAndANewOneStartsWithDefaults) {
    // Bytes of this kind do not form the header SQLite looks for, so the file cannot be opened as
    // a database at all.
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

TEST_F(StorageServiceTest, AStoredTextThatDoesNotDecodeIsKeptAsideOnceBeforeAnythingCanOverwriteIt) {
    {
        StorageService storage(file);
        TextValue board("board", "");
        storage.Track(board);
        // Set takes the text that Serialized_Load refuses, so it is stored normally and the
        // trouble shows at the next start.
        board.Set("damaged board text");
        storage.SaveDirty();
    }
    // The second start meets the damage after a first has dealt with it; the single row expected
    // below shows that it was not kept twice.
    for (int start = 0; start < 2; ++start) {
        StorageService storage(file);
        TextValue board("board", "default");
        storage.Track(board);
        EXPECT_EQ(board.Text(), "default");
    }
    EXPECT_EQ(ReadColumn(file, "SELECT key || '=' || value FROM damaged_values"),
              std::vector<std::string>{"board=damaged board text"});
    EXPECT_GT(std::stoll(ReadColumn(file, "SELECT kept_at FROM damaged_values").at(0)), 0);
}

TEST_F(StorageServiceTest, ADamagedDatabaseHandsItsReadableRowsToTheNewOne) {
    // Rows of about 1.5 KB spread the table over several pages, so one damaged page costs only the rows on it.
    const int rows = 14;
    // Made with plain SQL, so the layout of the pages does not depend on the service. Each row is
    // filled with its own letter, 'a' for row 0 to 'n' for row 13, which would expose rows that
    // were mixed up.
    RunSql(file, "CREATE TABLE variables (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    for (int row = 0; row < rows; ++row) {
        RunSql(file, "INSERT INTO variables VALUES ('key" + std::to_string(row) + "', '" +
                         std::string(1500, static_cast<char>('a' + row)) + "')");
    }
    {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        // Skips 12288 bytes, three pages of 4096, and overwrites the fourth. The first page, which
        // holds the table's definition, stays readable.
        bytes.seekp(4096 * 3);
        bytes << std::string(4096, '\x7f');
    }

    StorageService storage(file);
    ASSERT_TRUE(storage.IsOpen());
    ASSERT_FALSE(storage.SetAsideFile().empty());
    std::vector<int> recovered;
    for (int row = 0; row < rows; ++row) {
        TextValue value("key" + std::to_string(row), "default");
        storage.Track(value);
        // A row may be lost, but one that comes back must be complete: a shortened text fails
        // here.
        if (value.Text() != "default") {
            EXPECT_EQ(value.Text(), std::string(1500, static_cast<char>('a' + row)));
            recovered.push_back(row);
        }
    }
    // About two rows fit on a page, so one lost page should leave well over 10 of the 14.
    EXPECT_GE(recovered.size(), 10u);
    ASSERT_LT(recovered.size(), static_cast<std::size_t>(rows)) << "the damage really cost rows";
    StorageService reopened(file);
    for (int row : recovered) {
        TextValue value("key" + std::to_string(row), "default");
        reopened.Track(value);
        EXPECT_EQ(value.Text(), std::string(1500, static_cast<char>('a' + row))) << "written into the new database";
    }
}

TEST_F(StorageServiceTest, AFewSecondsAfterAWriteTheDatabaseFileAloneHoldsIt) {
    ASSERT_TRUE(RunAndKill([this] {
        StorageService storage(file);
        TextValue moves("moves", "0");
        storage.Track(moves);
        moves.Set("42");
        // Enough frames of a sixtieth of a second to fill the delay, with two more for rounding.
        // EndOfFrame both saves what is dirty and moves the time on.
        const int frames = static_cast<int>(StorageService::kCheckpointDelay * 60.0f) + 2;
        for (int frame = 0; frame < frames; ++frame) {
            storage.EndOfFrame(1.0f / 60.0f);
        }
        storage.WaitForCheckpoint();  // made on a thread of its own
        // Written after the checkpoint, so 43 is in the journal alone when the process dies. An
        // orderly close would have moved it into the database file.
        moves.Set("43");
        storage.EndOfFrame(1.0f / 60.0f);
        KillNow();
    }));
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal")) << "the journal still holds the last write";

    const auto copy = folder / "backup.db";
    // Leaves the journal behind on purpose: with it the copy would read 43.
    std::filesystem::copy_file(file, copy);
    StorageService fromCopy(copy);
    TextValue moves("moves", "0");
    fromCopy.Track(moves);
    EXPECT_EQ(moves.Text(), "42") << "a copy of the file alone has the game as it was at the checkpoint";
}

TEST_F(StorageServiceTest, AStartThatFindsAJournalItCannotUseSaysSo) {
    ASSERT_TRUE(RunAndKill([this] {
        StorageService storage(file);
        TextValue moves("moves", "0");
        storage.Track(moves);
        // Saved without a checkpoint, so the journal is the one place that holds this change.
        moves.Set("42");
        storage.SaveDirty();
        KillNow();
    }));
    {
        std::fstream journal(file.string() + "-wal", std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(journal.is_open());
        // Overwrites the 32 byte header at the start of the journal. SQLite then ignores all that
        // follows, so the value falls back to "0" below.
        journal << std::string(32, '\x33');
    }
    const int lines = CountLogLines("journal", [&] {
        StorageService storage(file);
        TextValue moves("moves", "0");
        storage.Track(moves);
        EXPECT_EQ(moves.Text(), "0");
    });
    EXPECT_EQ(lines, 1);
}

TEST_F(StorageServiceTest, SavingThatKeepsFailingIsSaidOnce) {
    // A view cannot be written to, so every save into this database fails the way a read-only one does.
    RunSql(file, "CREATE VIEW variables AS SELECT 'coins' AS key, '5' AS value");
    StorageService storage(file);
    int told = 0;
    storage.SetOnSavingFailed([&] { ++told; });
    TextValue coins("coins", "0");
    storage.Track(coins);
    // Reading through the view works, so the failure is in saving alone and loading is not
    // affected.
    EXPECT_EQ(coins.Text(), "5");
    coins.Set("6");
    const int failureLines = CountLogLines("[StorageService]", [&] {
        // Runs through ten retry intervals, so a message at every failed attempt would give more
        // than the one line and the one call expected.
        for (int frame = 0; frame < 10 * StorageService::kRetryFrames; ++frame) {
            storage.SaveDirty();
        }
    });
    EXPECT_EQ(failureLines, 1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(storage.SavingFails());
}

TEST_F(StorageServiceTest, WhatChangedWhileSavingFailedIsWrittenOnceSavingWorksAgain) {
    StorageService storage(file);
    TextValue coins("coins", "0");
    storage.Track(coins);
    // Another program holding the write lock past the busy wait makes the save fail for as long as it holds it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    coins.Set("6");
    // The other connection still holds its exclusive lock, so this call gives up after its busy
    // wait with nothing written.
    EXPECT_EQ(storage.SaveDirty(), 0);
    EXPECT_TRUE(storage.SavingFails());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    int written = 0;
    // The service may let up to kRetryFrames calls pass before it tries again. The value is not
    // set a second time, so a write here shows that the failed change was remembered.
    for (int frame = 0; frame < StorageService::kRetryFrames && written == 0; ++frame) {
        written = storage.SaveDirty();
    }
    EXPECT_EQ(written, 1);
    EXPECT_FALSE(storage.SavingFails());
    EXPECT_EQ(ReadColumn(file, "SELECT value FROM variables WHERE key = 'coins'"), std::vector<std::string>{"6"});
}

TEST_F(StorageServiceTest, AFolderThatCannotHoldADatabaseIsSaidOnceAndNothingIsClaimedKeptAside) {
    std::filesystem::create_directories(file);  // a folder where the file should be: nothing can open or move it
    int told = 0;
    const int keptAsideLines = CountLogLines("kept aside", [&] {
        StorageService storage(file / "tenfold.db" / "..");
        // Opening has already failed when the callback is set, so the news must still reach it
        // later, and just once.
        storage.SetOnSavingFailed([&] { ++told; });
        EXPECT_FALSE(storage.IsOpen());
        TextValue coins("coins", "0");
        storage.Track(coins);
        // Values can be tracked and changed without a database; the change simply finds nowhere to
        // go, and SaveDirty returns 0.
        coins.Set("1");
        EXPECT_EQ(storage.SaveDirty(), 0);
    });
    EXPECT_EQ(keptAsideLines, 0);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace tenfold
