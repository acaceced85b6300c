#pragma once

namespace tenfold {

// The sound output. Without an audio device the game is silent, never stopped: every sound call does nothing.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return _open; }

private:
    bool _subsystem = false;
    bool _open = false;
};

}  // namespace tenfold
