/*
 * Runs a growing pool of particle emitters behind a play event. Play picks a free emitter, takes
 * the screen lock, switches on the field's pull and launches the particles; Update then times each
 * flight and ends it. _emitters and _flights run in parallel, so one index names an emitter and
 * its flight in both. Pull and lock are shared by all flights and are released only when no
 * emitter is busy.
 */
#include "progression/rewards/UI_CollectableAnimation.h"

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {

UI_CollectableAnimation::UI_CollectableAnimation(Refs refs) : Node(refs.name), _refs(std::move(refs)) {
    for (std::size_t i = 0; i < _refs.emitters; ++i) {
        AddEmitter();
    }
}

UI_CollectableAnimation::~UI_CollectableAnimation() {
    OnDisable();
    // Covers destruction in mid-flight, when no further Update would come to release the lock.
    _refs.screenLock.Unlock(LockOwner());
}

void UI_CollectableAnimation::OnEnable() {
    _subscription = _refs.onPlayAnimation.Subscribe(
        [this](Vector2 start, const std::function<void()>& onComplete, const std::function<void(float)>& onProgress) {
            Play(start, onComplete, onProgress);
        });
}

void UI_CollectableAnimation::OnDisable() { _subscription.Reset(); }

UI_CollectableParticles& UI_CollectableAnimation::AddEmitter() {
    auto& emitter = AddChild<UI_CollectableParticles>(_refs.random, _refs.field, _refs.look,
                                                      "Emitter" + std::to_string(_emitters.size()));
    // Both lists must grow together, or Play and Update would pair an emitter with the wrong
    // flight.
    _emitters.push_back(&emitter);
    _flights.emplace_back();
    return emitter;
}

UI_CollectableParticles& UI_CollectableAnimation::FreeEmitter() {
    const auto free = std::find_if(_emitters.begin(), _emitters.end(),
                                   [](const UI_CollectableParticles* emitter) { return !emitter->IsBusy(); });
    if (free != _emitters.end()) {
        return **free;
    }
    // A flight is never dropped: with every emitter busy the pool grows by one.
    Log::Info("UI_CollectableAnimation", Name() + " has every emitter busy; one more joins the pool");
    return AddEmitter();
}

bool UI_CollectableAnimation::IsAnyBusy() const {
    return std::any_of(_emitters.begin(), _emitters.end(),
                       [](const UI_CollectableParticles* emitter) { return emitter->IsBusy(); });
}

void UI_CollectableAnimation::Play(Vector2 canvasStart, const std::function<void()>& onComplete,
                                   const std::function<void(float)>& onProgress) {
    UI_CollectableParticles& emitter = FreeEmitter();
    // An owner of its own, so the lock held for the flights never takes away a hold of anyone else.
    _refs.screenLock.Lock(LockOwner());
    _refs.field.pulling = true;
    const std::size_t index = static_cast<std::size_t>(
        std::find(_emitters.begin(), _emitters.end(), &emitter) - _emitters.begin());
    // Restarts the clock of a reused emitter, which still holds the elapsed time of its last
    // flight.
    _flights[index] = Flight{.elapsed = 0.0f, .onComplete = onComplete};
    emitter.Emit(canvasStart, _refs.awardVariable.Value(), [this, onProgress](float progress) {
        OnArrived();
        if (onProgress) {
            onProgress(progress);
        }
    });
}

void UI_CollectableAnimation::OnArrived() {
    // Limits the sound when many particles land together: of arrivals at 1.00, 1.02 and 1.06 s,
    // the first and third are heard. _lastHitSound starts at -1, so the very first arrival always
    // passes.
    if (_refs.hitSound && _clock - _lastHitSound >= kHitSoundInterval) {
        _lastHitSound = _clock;
        _refs.hitSound->Play();
    }
}

void UI_CollectableAnimation::Update(float deltaTime) {
    _clock += deltaTime;
    for (std::size_t i = 0; i < _emitters.size(); ++i) {
        if (!_emitters[i]->IsBusy()) {
            continue;
        }
        Flight& flight = _flights[i];
        flight.elapsed += deltaTime;
        if (flight.elapsed < _refs.duration) {
            continue;
        }
        // The emitter is freed and the callback moved out before it is called, so onComplete may
        // call Play and reuse this very slot. The loop goes by index because such a call can also
        // enlarge both lists.
        _emitters[i]->Hide();
        const std::function<void()> onComplete = std::exchange(flight.onComplete, {});
        if (onComplete) {
            onComplete();
        }
    }
    // Checked after the loop, so a flight started by an onComplete keeps the pull and the lock.
    if (_refs.field.pulling && !IsAnyBusy()) {
        _refs.field.pulling = false;
        _refs.screenLock.Unlock(LockOwner());
    }
}

}  // namespace tenfold
