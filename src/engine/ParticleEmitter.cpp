/*
 * Simulates particles on the CPU and draws each one as a small square. Burst and the rate counted
 * in Update both go through Spawn, which takes a particle's start values from the shared random
 * source and refuses once maxParticles are alive. Update moves, ages and removes particles; Draw
 * works out size and colour from age alone, so it changes nothing. Positions stay in the node's
 * own space until Draw maps them to window pixels.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/RenderBackend.h"

namespace tenfold {

ParticleEmitter::ParticleEmitter(RandomSource& random, ParticleSettings settings, std::string name)
    : Node(std::move(name)), _random(random), _settings(std::move(settings)) {}

// Drops the fraction of a particle still owed, so a later Play starts from nothing. Without clear,
// the living ones go on moving in Update until they die.
void ParticleEmitter::Stop(bool clear) {
    _playing = false;
    _spawnCredit = 0.0f;
    if (clear) {
        _particles.clear();
    }
}

void ParticleEmitter::Burst(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleEmitter::Spawn() {
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) {
        return;
    }
    Particle particle;
    // The box is centred on the node: a spawnArea.x of 4 gives x from -2 to 2.
    particle.position = {_random.Range(-0.5f, 0.5f) * _settings.spawnArea.x,
                         _random.Range(-0.5f, 0.5f) * _settings.spawnArea.y};
    const float angle = _random.Range(_settings.angleMin, _settings.angleMax) * std::numbers::pi_v<float> / 180.0f;
    const float speed = _random.Range(_settings.speedMin, _settings.speedMax);
    particle.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
    // Round sparks look the same at any angle; only spinning ones start turned.
    particle.rotation = _settings.spinMin != 0.0f || _settings.spinMax != 0.0f ? _random.Range(0.0f, 360.0f) : 0.0f;
    particle.spin = _random.Range(_settings.spinMin, _settings.spinMax);
    // The floor keeps age / lifetime in Draw from dividing by zero.
    particle.lifetime = std::max(0.01f, _random.Range(_settings.lifetimeMin, _settings.lifetimeMax));
    _particles.push_back(particle);
}

void ParticleEmitter::Update(float deltaTime) {
    for (auto& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity += _settings.gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
    }
    // Removed before spawning, so the dead make room under maxParticles and Draw meets no life of
    // 1 or more after an update.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) {
        return;
    }
    // Fractions carry over between frames: a rate of 10 and a step of 0.25 s add 2.5, which spawns
    // two and leaves 0.5. Credit is spent even when Spawn refuses, so a full emitter builds up no
    // backlog.
    _spawnCredit += _settings.rate * deltaTime;
    while (_spawnCredit >= 1.0f) {
        _spawnCredit -= 1.0f;
        Spawn();
    }
}

void ParticleEmitter::Draw(RenderBackend& backend, const DrawState& state) const {
    if (_particles.empty()) {
        return;
    }
    const Texture& texture = _settings.sprite.IsValid() ? *_settings.sprite.texture : backend.WhiteTexture();
    const Rect source = _settings.sprite.IsValid() ? _settings.sprite.region
                                                   : Rect{0, 0, float(texture.Width()), float(texture.Height())};
    std::vector<GeometryVertex> corners;
    for (const auto& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = _settings.startSize + (_settings.endSize - _settings.startSize) * life;
        Color color = Color::Lerp(_settings.startColor, _settings.endColor, life);
        color.a *= state.alpha;
        if (size <= 0.0f || color.a <= 0.0f) {
            continue;
        }
        // A unit square scaled to the size; y points up in node space, so the top edge is at +0.5.
        const Affine2D local = state.toScreen * Affine2D::TRS(particle.position, particle.rotation, {size, size});
        const Vector2 topLeft = local.Apply({-0.5f, 0.5f});
        const Vector2 topRight = local.Apply({0.5f, 0.5f});
        const Vector2 bottomLeft = local.Apply({-0.5f, -0.5f});
        if (particle.rotation == 0.0f) {
            backend.DrawQuad(texture, source, topLeft, topRight, bottomLeft, color);
            continue;
        }
        // A spinning one is at a new angle every frame: as two triangles it costs the software renderer a small
        // fraction of a turned copy, which makes a whole turned picture first.
        const Vector2 bottomRight = topRight + bottomLeft - topLeft;
        // Geometry takes texture positions as fractions: pixel 64 of a texture 256 wide is 0.25.
        const Vector2 uvMin{source.x / float(texture.Width()), source.y / float(texture.Height())};
        const Vector2 uvMax{(source.x + source.width) / float(texture.Width()),
                            (source.y + source.height) / float(texture.Height())};
        corners.assign({{topLeft, uvMin},
                        {topRight, {uvMax.x, uvMin.y}},
                        {bottomLeft, {uvMin.x, uvMax.y}},
                        {topRight, {uvMax.x, uvMin.y}},
                        {bottomRight, uvMax},
                        {bottomLeft, {uvMin.x, uvMax.y}}});
        backend.DrawGeometry(&texture, corners, color);
    }
}

}  // namespace tenfold
