#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/Ease.h"

namespace tenfold {

enum class LoopType { Restart, Yoyo };

// Something that changes over time: a value tween or a sequence of them. A tween takes its start value when it
// begins (after its delay), not when it is made. Killing stops it where it is; completing jumps to the end and
// calls OnComplete. A tween whose guard (the lifetime of its target) expires kills itself without callbacks.
class Tween {
public:
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // loops -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(const void* id);
    Tween& SetGuard(std::weak_ptr<const void> guard);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    const void* Id() const { return _id; }
    Ease GetEase() const { return _ease; }
    float Delay() const { return _delay; }
    // One loop, without the delay.
    virtual float Duration() const { return _duration; }
    // Delay plus every loop; infinite for endless loops.
    float FullDuration() const;
    float Elapsed() const { return _position; }

    bool IsActive() const { return !_killed; }
    bool IsComplete() const { return _completed; }
    bool IsPlaying() const { return !_killed && !_completed && !_paused; }
    bool IsNested() const { return _nested; }

    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    void Kill(bool complete = false);
    // Jumps to the end. A sequence runs the callbacks inside it on the way only when asked to.
    void Complete(bool withCallbacks = false);

    // The frame step of a tween that is not inside a sequence.
    void Advance(float deltaTime);
    // Puts the tween at a time from its start (delay included), as a sequence does with the tweens inside it.
    void GotoTime(float time, bool withCallbacks);
    // Taken into a sequence: from now on the sequence drives it.
    void MarkNested() { _nested = true; }

protected:
    void SetDuration(float duration) { _duration = duration; }
    float EaseValue(float progress) const { return Evaluate(_ease, progress, _overshoot); }
    // Captures start values.
    virtual void OnBegin() {}
    // Shows the tween at a time within one loop, 0..Duration().
    virtual void Render(float loopTime, bool withCallbacks) = 0;
    // A new loop of a sequence begins.
    virtual void OnLoopRestart() {}

private:
    bool GuardExpired() const;
    void FinishKill();
    void FireComplete();

    float _duration = 0.0f;
    float _delay = 0.0f;
    Ease _ease = kDefaultEase;
    float _overshoot = kDefaultOvershoot;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    const void* _id = nullptr;
    std::weak_ptr<const void> _guard;
    bool _hasGuard = false;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;

    float _position = 0.0f;
    int _lastLoop = -1;
    bool _started = false;
    bool _completed = false;
    bool _completeFired = false;
    bool _killed = false;
    bool _paused = false;
    bool _nested = false;
};

}  // namespace tenfold
