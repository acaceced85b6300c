#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/RoutineRunner.h"

struct Mix_Chunk;

namespace tenfold {

// One sound asset. Play starts it at once on a free channel; PlayDelayed after a delay on the routine runner;
// Stop silences it and drops a delayed start. A missing file or device makes every call a silent no-op (the file is
// reported once).
class AudioData {
public:
    AudioData(AudioDevice& device, RoutineRunner& routines, std::filesystem::path file, float volume = 1.0f,
              bool loop = false);
    // A sound made from 16-bit mono samples, for effects built in code.
    AudioData(AudioDevice& device, RoutineRunner& routines, const std::vector<std::int16_t>& samples,
              int sampleRate, float volume = 1.0f);
    AudioData(const AudioData&) = delete;
    AudioData& operator=(const AudioData&) = delete;
    ~AudioData();

    void Play();
    void PlayDelayed(float delay);
    void Stop();
    bool IsPlaying() const;
    bool IsLoaded() const { return _chunk != nullptr; }

private:
    bool Load();

    AudioDevice& _device;
    RoutineRunner& _routines;
    std::filesystem::path _file;
    std::vector<std::uint8_t> _wave;
    float _volume;
    bool _loop;
    Mix_Chunk* _chunk = nullptr;
    bool _failed = false;
    int _channel = -1;
    RoutineHandle _delayed;
};

}  // namespace tenfold
