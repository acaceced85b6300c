/*
 * Plays one named clip at a time: Play finds the clip's maker, kills the running tween and keeps
 * the new one, so that Stop can end it.
 */
#include "engine/tween/Animator.h"

#include "engine/Log.h"

namespace tenfold {

std::shared_ptr<Tween> Animator::Play(const std::string& name) {
    auto it = _clips.find(name);
    if (it == _clips.end()) {
        Log::Warning("Animator", "no clip named " + name);
        return nullptr;
    }
    // Comes after the lookup, so an unknown name leaves the current clip running.
    Stop();
    _state = name;
    _current = it->second(_tweens);
    return _current;
}

void Animator::Stop() {
    if (_current) {
        _current->Kill();
        _current.reset();
    }
}

}  // namespace tenfold
