#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/RandomSource.h"
#include "engine/Sprite.h"
#include "progression/rewards/CollectableField.h"

namespace tenfold {

// One emitter of collectables (coins, XP): it throws its particles out in a burst around where a reward was
// collected, and while its field pulls they fly to the field's target, each one that arrives reporting the share
// that has arrived. It is busy from its emission until it is hidden again.
class UI_CollectableParticles : public Node {
public:
    struct Look {
        Sprite sprite;
        // The colour of a particle without a sprite.
        Color color = Color::White();
        float size = 72.0f;
    };

    UI_CollectableParticles(RandomSource& random, const CollectableField& field, Look look,
                            std::string name = "UI_CollectableParticles");

    bool IsBusy() const { return _busy; }
    // From a point of the canvas; `onArrived` hears (emitted - still flying) / emitted at each arrival.
    void Emit(Vector2 canvasStart, int count, std::function<void(float)> onArrived);
    // Takes the particles away and frees the emitter.
    void Hide();
    std::size_t Emitted() const { return _emitted; }
    std::size_t Flying() const { return _flying; }

    void Update(float deltaTime) override;
    void Draw(RenderBackend& backend, const DrawState& state) const override;

    // The burst spreads for a while before the field takes the particles; the slowest ones are home well before
    // an animation's usual length of 1.6 s.
    static constexpr float kSpreadMin = 0.18f;
    static constexpr float kSpreadMax = 0.36f;
    static constexpr float kFlightMin = 0.4f;
    static constexpr float kFlightMax = 0.75f;
    static constexpr float kBurstSpeedMin = 500.0f;
    static constexpr float kBurstSpeedMax = 1100.0f;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        // Where the field took it, and how far along its flight home it is.
        Vector2 pulledFrom;
        float spread = 0.0f;
        float flight = 1.0f;
        float age = 0.0f;
        bool homing = false;
        bool arrived = false;
    };

    Vector2 ToLocal(Vector2 canvasPoint) const { return WorldMatrix().Inverse().Apply(canvasPoint); }
    void Advance(Particle& particle, Vector2 target, float deltaTime) const;

    RandomSource& _random;
    const CollectableField& _field;
    Look _look;
    std::vector<Particle> _particles;
    std::function<void(float)> _onArrived;
    std::size_t _emitted = 0;
    std::size_t _flying = 0;
    bool _busy = false;
};

}  // namespace tenfold
