#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioData.h"
#include "engine/RandomSource.h"
#include "flow/ScreenLock.h"
#include "framework/Variables.h"
#include "progression/RewardEvents.h"
#include "progression/rewards/UI_CollectableParticles.h"

namespace tenfold {

// Plays one animation channel's flights (the coins', the XP's): each flight takes a free emitter of its pool,
// throws the award's number of particles from the start and lets the field pull them to the target point, telling
// the caller how much has arrived; after the flight's duration the emitter is free again and the caller is told
// the flight is over. The screen stays locked while any flight is under way.
class UI_CollectableAnimation : public Node {
public:
    struct Refs {
        RandomSource& random;
        Vector3ActionActionFloatEvent& onPlayAnimation;
        // Written by the target point; the animation switches its pull.
        CollectableField& field;
        ScreenLock& screenLock;
        // How many particles a flight throws.
        const IntVariable& awardVariable;
        UI_CollectableParticles::Look look;
        AudioData* hitSound = nullptr;
        std::size_t emitters = 3;
        float duration = kDefaultDuration;
        std::string name = "UI_CollectableAnimation";
    };

    explicit UI_CollectableAnimation(Refs refs);
    UI_CollectableAnimation(const UI_CollectableAnimation&) = delete;
    UI_CollectableAnimation& operator=(const UI_CollectableAnimation&) = delete;
    ~UI_CollectableAnimation() override;

    void OnEnable();
    void OnDisable();

    void Play(Vector2 canvasStart, const std::function<void()>& onComplete, const std::function<void(float)>& onProgress);
    const std::vector<UI_CollectableParticles*>& Emitters() const { return _emitters; }
    bool IsAnyBusy() const;

    void Update(float deltaTime) override;

    static constexpr float kDefaultDuration = 1.6f;
    static constexpr float kHitSoundInterval = 0.05f;

private:
    struct Flight {
        float elapsed = 0.0f;
        std::function<void()> onComplete;
    };

    UI_CollectableParticles& AddEmitter();
    UI_CollectableParticles& FreeEmitter();
    void OnArrived();
    std::string LockOwner() const { return "collectables_" + Name(); }

    Refs _refs;
    std::vector<UI_CollectableParticles*> _emitters;
    std::vector<Flight> _flights;
    float _clock = 0.0f;
    float _lastHitSound = -1.0f;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
