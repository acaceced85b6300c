// tenfold-audio: synthesises the background music loop, the card sounds and the helper chimes into the asset store.
// Usage: tenfold-audio --assets DIR
#include <cmath>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "audio/CardSound.h"
#include "audio/ChestSounds.h"
#include "audio/DealSounds.h"
#include "audio/GameOverSounds.h"
#include "audio/MusicLoop.h"
#include "audio/SignalSounds.h"
#include "audio/WavFile.h"
#include "engine/Log.h"

namespace {

using namespace tenfold;
using namespace tenfold::audio;

// Peak and Rms are linear with full scale at 1.0, so 20 times the base-ten logarithm gives
// decibels below full scale, rounded to whole numbers: a peak of 0.30 gives -10.46 and prints as
// -10.
std::string Levels(const SoundBuffer& sound) {
    const auto decibels = [](float level) { return std::to_string(int(std::lround(20 * std::log10(level)))); };
    return "peak " + decibels(sound.Peak()) + " dBFS, RMS " + decibels(sound.Rms()) + " dBFS";
}

}  // namespace

// Exits with 2 on a wrong command line, 1 when a file could not be written and 0 when all were
// saved.
int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--assets") {
        Log::Error("tenfold-audio", "usage: tenfold-audio --assets DIR");
        return 2;
    }
    // The address "Audio/music" of the asset store is the file Audio/music.wav below its root.
    const std::filesystem::path root = argv[2];
    // The async policy forces a thread of its own, so the music renders while this thread makes
    // the card sound; get() then waits for it and passes on any exception.
    auto music = std::async(std::launch::async, MusicLoop::Render);
    const SoundBuffer card = CardSound::Render();
    const SoundBuffer loop = music.get();
    const bool musicWritten = WavFile::Save(loop, root / "Audio/music.wav");
    const bool cardWritten = WavFile::Save(card, root / "Audio/card.wav");
    const SoundBuffer hint = SignalSounds::Hint();
    const SoundBuffer autocomplete = SignalSounds::Autocomplete();
    // Within a pair, a failed first save skips the second, but the next groups are still
    // attempted.
    const bool chimesWritten = WavFile::Save(hint, root / "Audio/hint.wav") &&
                               WavFile::Save(autocomplete, root / "Audio/autocomplete.wav");
    const SoundBuffer deal = DealSounds::Deal();
    const SoundBuffer slide = DealSounds::Slide();
    const bool dealWritten =
        WavFile::Save(deal, root / "Audio/deal.wav") && WavFile::Save(slide, root / "Audio/slide.wav");
    const SoundBuffer fireworks = GameOverSounds::Fireworks();
    const SoundBuffer failed = GameOverSounds::Failed();
    const bool gameOverWritten =
        WavFile::Save(fireworks, root / "Audio/fireworks.wav") && WavFile::Save(failed, root / "Audio/failed.wav");
    const SoundBuffer chest = ChestSounds::StarChestOpen();
    const bool chestWritten = WavFile::Save(chest, root / "Audio/star_chest_open.wav");
    // Tested only after each group has had its turn, so one failure does not keep the others from
    // being written. Save has already logged the reason.
    if (!musicWritten || !cardWritten || !chimesWritten || !dealWritten || !gameOverWritten || !chestWritten) return 1;
    // The levels are measured on the float buffers in memory, not read back from the files.
    Log::Info("tenfold-audio", "music " + Levels(loop) + "; card " + Levels(card) + "; hint " + Levels(hint) +
                                   "; autocomplete " + Levels(autocomplete) + "; deal " + Levels(deal) + "; slide " +
                                   Levels(slide) + "; fireworks " + Levels(fireworks) + "; failed " + Levels(failed) +
                                   "; star chest " + Levels(chest));
    return 0;
}
