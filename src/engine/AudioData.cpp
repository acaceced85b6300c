#include "engine/AudioData.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace tenfold {
namespace {

// Lowest byte first, as RIFF requires: 0x01020304 is written as 04 03 02 01.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The array type admits only four-character literals, and the terminating zero is left out.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A RIFF wave of the samples, which SDL_mixer converts to the device's format.
std::vector<std::uint8_t> WaveFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The size leaves out the first 8 bytes of the 44-byte header. For 1000 samples the data is
    // 2000 bytes, this field 2036 and the whole file 2044.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    // Uncompressed PCM, then one channel. The byte rate and block size below assume 2 bytes per
    // mono sample and must change with them.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t sample : samples) {
        Put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

}  // namespace

AudioData::AudioData(AudioDevice& device, RoutineRunner& routines, std::filesystem::path file, float volume,
                     bool loop)
    : _device(device),
      _routines(routines),
      _name(file.stem().string()),
      _file(std::move(file)),
      _volume(volume),
      _loop(loop) {}

AudioData::AudioData(AudioDevice& device, RoutineRunner& routines, std::string name,
                     const std::vector<std::int16_t>& samples, int sampleRate, float volume, bool loop)
    : _device(device),
      _routines(routines),
      _name(std::move(name)),
      _wave(WaveFile(samples, sampleRate)),
      _volume(volume),
      _loop(loop) {}

AudioData::~AudioData() {
    // The delayed call holds `this`, so it must not outlive the object.
    _routines.Kill(_delayed);
    if (_chunk) {
        if (_channel >= 0 && Mix_GetChunk(_channel) == _chunk) {
            Mix_HaltChannel(_channel);
        }
        Mix_FreeChunk(_chunk);
    }
}

// A failed load is remembered and not tried again, so the warning appears once. A closed device is
// not counted as a failure, and a later Play can still load the sound.
bool AudioData::Load() {
    if (_chunk || _failed) {
        return _chunk != nullptr;
    }
    if (!_device.IsOpen()) {
        return false;
    }
    if (!_wave.empty()) {
        // The final 1 frees the stream wrapper, not the bytes, which stay in `_wave`.
        _chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(_wave.data(), static_cast<int>(_wave.size())), 1);
    } else {
        _chunk = Mix_LoadWAV(_file.c_str());
    }
    if (!_chunk) {
        _failed = true;
        Log::Warning("AudioData", "cannot load sound " + _file.string() + ": " + Mix_GetError() + "; it stays silent");
        return false;
    }
    // Volume is clamped first: 0.5 gives 64 of the mixer's 128, and 1.7 gives the full 128.
    Mix_VolumeChunk(_chunk, static_cast<int>(std::clamp(_volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return true;
}

void AudioData::Play() {
    if (_device.IsMuted(_loop) || !Load()) {
        return;
    }
    if (SoundRecorder* recorder = _device.Recorder()) {
        recorder->Record(_name);
    }
    _channel = Mix_PlayChannel(-1, _chunk, _loop ? -1 : 0);
}

// A new delay replaces the one still waiting, so at most one delayed play is outstanding.
void AudioData::PlayDelayed(float delay) {
    _routines.Kill(_delayed);
    _delayed = _routines.CallAfter(delay, [this] {
        _delayed = {};
        Play();
    });
}

// Cancels a delayed play too, so the sound cannot start after it was stopped.
void AudioData::Stop() {
    _routines.Kill(_delayed);
    _delayed = {};
    if (_chunk && _channel >= 0 && Mix_GetChunk(_channel) == _chunk) {
        Mix_HaltChannel(_channel);
    }
    _channel = -1;
}

bool AudioData::IsPlaying() const {
    // Both mixer checks are needed: a finished channel can still report its last chunk, and a busy
    // one may be playing another sound.
    return _chunk && _channel >= 0 && Mix_Playing(_channel) != 0 && Mix_GetChunk(_channel) == _chunk;
}

}  // namespace tenfold
