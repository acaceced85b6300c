#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/RoutineRunner.h"

struct Mix_Chunk;

namespace tenfold {

// One sound asset. Play starts it at once on a free channel; PlayDelayed after a delay on the routine runner;
// Stop silences it and drops a delayed start. A missing file or device makes every call a silent no-op (the file is
// reported once). A sound is named by its file's stem, or by the name given to one made in code; the device's
// recorder, when there is one, writes that name down each time the sound goes to the mixer. A looped sound is music,
// any other an effect; the device's mute of its kind keeps Play from starting it.
class AudioData {
public:
    AudioData(AudioDevice& device, RoutineRunner& routines, std::filesystem::path file, float volume = 1.0f,
              bool loop = false);
    // A sound made from 16-bit mono samples, for effects built in code.
    AudioData(AudioDevice& device, RoutineRunner& routines, std::string name, const std::vector<std::int16_t>& samples,
              int sampleRate, float volume = 1.0f, bool loop = false);
    AudioData(const AudioData&) = delete;
    AudioData& operator=(const AudioData&) = delete;
    ~AudioData();

    void Play();
    void PlayDelayed(float delay);
    void Stop();
    // Asks the mixer, which ends a sound on the real audio clock: only a looped sound is sure to be heard still.
    // Whether the game played a sound is the recorder's to answer.
    bool IsPlaying() const;
    bool IsLoaded() const { return _chunk != nullptr; }
    const std::string& Name() const { return _name; }

private:
    bool Load();

    AudioDevice& _device;
    RoutineRunner& _routines;
    std::string _name;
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
