/*
 * Maps a running time to delay, loop and time within the loop, then lets the subclass render it.
 * Standalone tweens come in through Advance, while a sequence calls GotoTime on its nested ones.
 * Completing and killing are separate states: a nested tween that completes stays alive so its
 * sequence can render it again, and a standalone one is killed straight after.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace tenfold {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    _ease = ease;
    _overshoot = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and 0 is treated as one loop.
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetId(const void* id) {
    _id = id;
    return *this;
}

Tween& Tween::SetGuard(std::weak_ptr<const void> guard) {
    _guard = std::move(guard);
    // An empty weak_ptr also reports itself expired, so the flag tells "no guard" from "target
    // gone".
    _hasGuard = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

float Tween::FullDuration() const {
    if (_loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    // A delay of 0.5 and three loops of 2 s make 6.5.
    return _delay + Duration() * static_cast<float>(_loops);
}

bool Tween::GuardExpired() const { return _hasGuard && _guard.expired(); }

void Tween::FinishKill() {
    if (_killed) {
        return;
    }
    // Set before the callback, so a Kill from inside OnKill returns at once.
    _killed = true;
    if (auto callback = std::move(_onKill)) {
        callback();
    }
}

void Tween::FireComplete() {
    _completeFired = true;
    if (_onComplete) {
        // The copy keeps the running callable alive if it replaces OnComplete on this tween.
        auto callback = _onComplete;
        callback();
    }
}

void Tween::Kill(bool complete) {
    if (_killed) {
        return;
    }
    if (complete) {
        Complete();
    }
    FinishKill();
}

void Tween::Complete(bool withCallbacks) {
    if (_killed || _completed) {
        return;
    }
    // An endless tween completes at the end of its current loop.
    const float end = _loops < 0 ? _delay + Duration() * static_cast<float>(std::max(_lastLoop, 0) + 1)
                                 : FullDuration();
    GotoTime(end, withCallbacks);
    // The jump can itself end in a kill, through an expired guard or a callback.
    if (_killed) {
        return;
    }
    if (!_completed) {
        // Only reached by an endless tween, whose loops never finish by themselves.
        _completed = true;
        FireComplete();
    } else if (!_completeFired) {
        // A jump without callbacks marks completion but stays silent, so the tween's own
        // OnComplete is called here.
        FireComplete();
    }
    if (!_nested) {
        FinishKill();
    }
}

void Tween::Advance(float deltaTime) {
    if (_killed || _paused || _completed) {
        return;
    }
    _position += deltaTime;
    GotoTime(_position, true);
    if (_completed && !_nested) {
        FinishKill();
    }
}

void Tween::GotoTime(float time, bool withCallbacks) {
    if (_killed) {
        return;
    }
    if (GuardExpired()) {
        // The target is gone: stop without touching it.
        _onComplete = nullptr;
        _onUpdate = nullptr;
        // OnKill still runs from here, unlike the two callbacks just cleared.
        FinishKill();
        return;
    }
    _position = time;
    // During the delay the position is recorded, but no start value is taken and nothing is
    // rendered.
    if (time < _delay) {
        return;
    }
    if (!_started) {
        _started = true;
        // Runs once per tween, before OnStart, so later loops and rewinds reuse the same start
        // value.
        OnBegin();
        if (_onStart) {
            _onStart();
        }
    }
    const float local = time - _delay;
    const float duration = Duration();
    int loop = 0;
    float loopTime = duration;
    bool finished = false;
    // Without a length there is nothing to divide by: a finite tween finishes at once, an endless
    // one keeps rendering its end.
    if (duration <= 0.0f) {
        finished = _loops >= 0;
    } else if (_loops >= 0 && local >= duration * static_cast<float>(_loops)) {
        // A late frame is pinned to the end of the last loop. With three loops of 2 s, local 6.5
        // gives loop 2 at time 2, while local 4.5 gives loop 2 at time 0.5.
        loop = _loops - 1;
        finished = true;
    } else {
        loop = static_cast<int>(std::floor(local / duration));
        loopTime = local - duration * static_cast<float>(loop);
    }
    if (loop != _lastLoop && _lastLoop >= 0 && !finished) {
        OnLoopRestart();
    }
    _lastLoop = loop;
    // Odd loops run backwards, so two yoyo loops finish at time 0, the start value.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) {
        loopTime = duration - loopTime;
    }
    Render(loopTime, withCallbacks);
    if (_onUpdate) {
        _onUpdate();
    }
    if (finished && !_completed) {
        _completed = true;
        if (withCallbacks) {
            FireComplete();
        }
    } else if (!finished) {
        // Going back from the end re-arms completion, so OnComplete can fire again on another
        // pass.
        _completed = false;
        _completeFired = false;
    }
}

}  // namespace tenfold
