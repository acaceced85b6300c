/*
 * Checks which sounds are played in answer to game events, by name, through a recorder on a real
 * audio device object. Tests raise the load and move events themselves and set a flag in place of
 * a running simulation. The audio manager is enabled in the setup, before any event is raised.
 */
#include "shell/AudioManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/MediaLibrarySession.h"

namespace tenfold {
namespace {

// A plain ctest run has no audio variables set; the dummy driver opens without a device, so the sounds reach the
// mixer and its recorder.
const bool kDummyAudio = (setenv("SDL_AUDIODRIVER", "dummy", 0), true);

// Reports whatever the test sets and ignores the other calls, so a simulation can be switched on
// without running one.
struct SimulationFlag : IGameSimulation {
    bool playing = false;
    bool SimulationInProgress() const override { return playing; }
    void ParseMove(const Move&) override {}
    void SimulateGameResult(bool, std::function<void()>) override {}
};

// 22050 equal samples, passed below with a rate of 44100. The content is irrelevant, since the
// tests look only at the names of the sounds played.
std::vector<std::int16_t> Click() { return std::vector<std::int16_t>(22050, 4000); }

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so a device that did not
        // open is not mistaken for a missing sound.
        ASSERT_TRUE(kDummyAudio && device.IsOpen()) << "the dummy audio driver opens";
        audio.OnEnable();
    }
    // Only the type and the origin vary between cases; the other arguments are fixed.
    Move MoveOf(MoveType type, CardLocation from) {
        return Move(type, CardIdList{1}, from, CardLocation::Board, 0, 1, 0, false);
    }

    MediaLibrarySession sdl;
    AudioDevice device;
    // Recording begins before the sounds and the manager are built, so anything they played while
    // being constructed would be caught too.
    SoundRecorder& recorder = device.StartRecording();
    RoutineRunner routines;
    SimulationFlag simulation;
    SimpleEvent onGameLoaded;
    MoveEvent onMoveCompleted;
    AudioData music{device, routines, "music", Click(), 44100};
    AudioData card{device, routines, "card", Click(), 44100};
    AudioData deal{device, routines, "deal", Click(), 44100};
    AudioData slide{device, routines, "slide", Click(), 44100};
    // Built from the members above, which therefore have to be declared first.
    AudioManager audio{{
        .gameResultSimulator = simulation,
        .onGameLoadedEvent = onGameLoaded,
        .onMoveCompletedEvent = onMoveCompleted,
        .musicAudioData = music,
        .cardMoveAudioData = card,
        .dealCardAudioData = deal,
        .moveAudioData = slide,
    }};
};

TEST_F(AudioManagerTest, TheMusicStartsWhenTheGameHasLoaded) {
    // Enabling the manager alone plays nothing.
    EXPECT_TRUE(recorder.Played().empty());
    onGameLoaded.Invoke();
    EXPECT_EQ(recorder.Played(), std::vector<std::string>{"music"});
}

TEST_F(AudioManagerTest, TheCardSnapsForBoardAndWildCardMovesButNotForDealsOrSimulations) {
    const struct {
        const char* name;
        MoveType type;
        CardLocation from;
        bool simulating;
        bool sound;
    } cases[] = {
        {"a board move", MoveType::General, CardLocation::Board, false, true},
        {"a stock deal", MoveType::General, CardLocation::Stock, false, false},
        {"wild cards from the stock", MoveType::WildCards, CardLocation::Stock, false, true},
        {"a simulated move", MoveType::General, CardLocation::Board, true, false},
    };
    for (const auto& c : cases) {
        // Clears the previous case's sounds so that the count belongs to this move alone.
        recorder.Clear();
        simulation.playing = c.simulating;
        onMoveCompleted.Invoke(MoveOf(c.type, c.from));
        EXPECT_EQ(recorder.TimesPlayed("card"), c.sound ? 1 : 0) << c.name;
    }
}

}  // namespace
}  // namespace tenfold
