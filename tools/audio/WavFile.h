#pragma once

#include <filesystem>
#include <optional>

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// 16-bit PCM WAV files, the form SDL_mixer plays without any decoder library.
class WavFile {
public:
    // Rounds with a faint triangular dither so that quiet fades do not turn into grainy steps; false (and a log
    // line) when the file cannot be written.
    static bool Save(const SoundBuffer& sound, const std::filesystem::path& file);
    // Reads a file written by Save; nothing (and a log line) for anything else.
    static std::optional<SoundBuffer> Load(const std::filesystem::path& file);
};

}  // namespace tenfold::audio
