#pragma once

#include <memory>

#include "engine/SoundRecorder.h"

namespace tenfold {

// The sound output. Without an audio device the game is silent, never stopped: every sound call does nothing.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return _open; }

    // The player's sound settings: a muted kind is not started at all (and not recorded). Music is every looped
    // sound; the rest are effects. Muting stops nothing already playing: the sound's owner stops it.
    void SetMusicMuted(bool muted) { _musicMuted = muted; }
    void SetEffectsMuted(bool muted) { _effectsMuted = muted; }
    bool IsMuted(bool music) const { return music ? _musicMuted : _effectsMuted; }

    // From the first call on, every sound handed to the mixer is also written down here, for tests; the game never
    // records.
    SoundRecorder& StartRecording();
    SoundRecorder* Recorder() const { return _recorder.get(); }

private:
    bool _subsystem = false;
    bool _open = false;
    bool _musicMuted = false;
    bool _effectsMuted = false;
    std::unique_ptr<SoundRecorder> _recorder;
};

}  // namespace tenfold
