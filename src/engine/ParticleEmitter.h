#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/RandomSource.h"
#include "engine/Sprite.h"

namespace tenfold {

// What an emitter throws: sizes and speeds in the units of the tree it sits in (world units or canvas units).
struct ParticleSettings {
    Sprite sprite;
    // Particles a second while playing; bursts come on top.
    float rate = 10.0f;
    int maxParticles = 100;
    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.5f;
    float speedMin = 1.0f;
    float speedMax = 2.0f;
    // Directions, degrees counter-clockwise from +x.
    float angleMin = 0.0f;
    float angleMax = 360.0f;
    float spinMin = 0.0f;
    float spinMax = 0.0f;
    Vector2 gravity;
    float startSize = 0.2f;
    float endSize = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::Clear();
    // Particles start anywhere in this box around the emitter.
    Vector2 spawnArea;
};

// A simple particle system: spawns at a rate or in bursts, moves particles under gravity and fades and shrinks
// them over their life. Particles live in the emitter's own space.
class ParticleEmitter : public Node {
public:
    ParticleEmitter(RandomSource& random, ParticleSettings settings, std::string name = {});

    ParticleSettings& Settings() { return _settings; }
    void Play() { _playing = true; }
    // Stops spawning; with clear the living particles go too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return _playing; }
    void Burst(int count);
    std::size_t AliveCount() const { return _particles.size(); }

    void Update(float deltaTime) override;
    void Draw(RenderBackend& backend, const DrawState& state) const override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float rotation = 0.0f;
        float spin = 0.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    void Spawn();

    RandomSource& _random;
    ParticleSettings _settings;
    std::vector<Particle> _particles;
    float _spawnCredit = 0.0f;
    bool _playing = false;
};

}  // namespace tenfold
