/*
 * Brings audio up in two stages, SDL's audio subsystem and then the mixer device, and notes each
 * success in a flag. The destructor reads those flags, closing the device before the subsystem
 * beneath it and skipping a stage that did not start.
 */
#include "engine/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"

namespace tenfold {

AudioDevice::AudioDevice() {
    _subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!_subsystem) {
        Log::Warning("AudioDevice", std::string("no audio; the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    _open = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!_open) {
        Log::Warning("AudioDevice", std::string("no audio device; the game runs silent: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(16);
}

SoundRecorder& AudioDevice::StartRecording() {
    if (!_recorder) {
        _recorder = std::make_unique<SoundRecorder>();
    }
    return *_recorder;
}

AudioDevice::~AudioDevice() {
    if (_open) {
        // Channel -1 means all channels, so playback stops before the device goes.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace tenfold
