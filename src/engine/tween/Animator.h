#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/tween/TweenManager.h"

namespace tenfold {

// Named animation clips of one view ("idle", "open", "win"), each built from tweens when it is played.
// Playing a clip stops the one before it where it stands.
class Animator {
public:
    using Clip = std::function<std::shared_ptr<Tween>(TweenManager&)>;

    explicit Animator(TweenManager& tweens) : _tweens(tweens) {}
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator() { Stop(); }

    void AddClip(std::string name, Clip clip) { _clips[std::move(name)] = std::move(clip); }
    bool HasClip(const std::string& name) const { return _clips.contains(name); }

    // nullptr (and a log line) for an unknown clip.
    std::shared_ptr<Tween> Play(const std::string& name);
    void Stop();
    bool IsPlaying() const { return _current && _current->IsPlaying(); }
    // The clip played last, whether or not it still runs.
    const std::string& CurrentState() const { return _state; }

private:
    TweenManager& _tweens;
    std::map<std::string, Clip> _clips;
    std::shared_ptr<Tween> _current;
    std::string _state;
};

}  // namespace tenfold
