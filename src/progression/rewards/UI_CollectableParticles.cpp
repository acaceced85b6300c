/*
 * Simulates and draws one burst of particles in two phases. Emit scatters them around the start,
 * Advance lets each drift and slow down until its own spread time is over and the field pulls,
 * then leads it along a curve to the target. Update counts the arrivals and reports the share.
 * Positions are kept in the node's local space, so canvas points go through ToLocal first. The
 * emitter stays busy after the last arrival, until Hide is called.
 */
#include "progression/rewards/UI_CollectableParticles.h"

#include <cmath>
#include <numbers>

#include "engine/RenderBackend.h"

namespace tenfold {
namespace {

constexpr float kDrag = 4.0f;
constexpr float kStartJitter = 24.0f;

}  // namespace

UI_CollectableParticles::UI_CollectableParticles(RandomSource& random, const CollectableField& field, Look look,
                                                 std::string name)
    : Node(std::move(name)), _random(random), _field(field), _look(std::move(look)) {
    SetActive(false);
}

void UI_CollectableParticles::Emit(Vector2 canvasStart, int count, std::function<void(float)> onArrived) {
    SetActive(true);
    _busy = true;
    _onArrived = std::move(onArrived);
    _particles.clear();
    // A negative count becomes 0. Such an emission is busy without any particles and reports no
    // arrival.
    _emitted = static_cast<std::size_t>(std::max(count, 0));
    _flying = _emitted;
    const Vector2 start = ToLocal(canvasStart);
    _particles.reserve(_emitted);
    for (std::size_t i = 0; i < _emitted; ++i) {
        Particle particle;
        const float angle = _random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float speed = _random.Range(kBurstSpeedMin, kBurstSpeedMax);
        particle.position = start + Vector2{_random.Range(-kStartJitter, kStartJitter),
                                            _random.Range(-kStartJitter, kStartJitter)};
        particle.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
        particle.spread = _random.Range(kSpreadMin, kSpreadMax);
        particle.flight = _random.Range(kFlightMin, kFlightMax);
        _particles.push_back(particle);
    }
}

// Particles still on their way vanish without an arrival report, so the owner should wait out the
// slowest: 0.36 s of spread plus 0.75 s of flight, about 1.11 s.
void UI_CollectableParticles::Hide() {
    _particles.clear();
    _flying = 0;
    _onArrived = {};
    _busy = false;
    SetActive(false);
}

void UI_CollectableParticles::Advance(Particle& particle, Vector2 target, float deltaTime) const {
    particle.age += deltaTime;
    if (!particle.homing) {
        particle.position += particle.velocity * deltaTime;
        // Exponential decay makes the slowdown independent of the frame rate: after 0.25 s about
        // 37% of the speed is left, however many frames that took.
        particle.velocity = particle.velocity * std::exp(-kDrag * deltaTime);
        if (particle.age >= particle.spread && _field.pulling) {
            particle.homing = true;
            particle.pulledFrom = particle.position;
            // The age now counts the flight home instead of the spread. The velocity is no longer
            // changed from here on and only shapes the curve.
            particle.age = 0.0f;
        }
        return;
    }
    // Home along a curve that leaves in the direction the particle was drifting, faster and faster.
    const float t = std::min(particle.age / particle.flight, 1.0f);
    // Three nested interpolations give a quadratic Bezier curve. Halfway through the flight eased
    // is 0.25, so the position is 56.25% pulledFrom, 37.5% bend and 6.25% target; at t = 1 it is
    // the target itself.
    const float eased = t * t;
    const Vector2 bend = particle.pulledFrom + particle.velocity * 0.25f;
    const Vector2 a = Vector2::Lerp(particle.pulledFrom, bend, eased);
    const Vector2 b = Vector2::Lerp(bend, target, eased);
    particle.position = Vector2::Lerp(a, b, eased);
    particle.arrived = t >= 1.0f;
}

void UI_CollectableParticles::Update(float deltaTime) {
    if (!_busy || _flying == 0) {
        return;
    }
    // Fetched anew on each update, so particles follow a target that moves.
    const Vector2 target = ToLocal(_field.target);
    bool anyArrived = false;
    for (Particle& particle : _particles) {
        if (particle.arrived) {
            continue;
        }
        Advance(particle, target, deltaTime);
        if (particle.arrived) {
            --_flying;
            anyArrived = true;
            if (_onArrived) {
                // With 5 particles the reports run 0.2, 0.4, 0.6, 0.8, 1.0. The early return on
                // _flying == 0 also keeps _emitted from being zero here.
                _onArrived(static_cast<float>(_emitted - _flying) / static_cast<float>(_emitted));
            }
        }
    }
    if (anyArrived) {
        // Removed only after the loop, since erasing inside it would invalidate the iteration.
        std::erase_if(_particles, [](const Particle& particle) { return particle.arrived; });
    }
}

void UI_CollectableParticles::Draw(RenderBackend& backend, const DrawState& state) const {
    if (_particles.empty()) {
        return;
    }
    const Texture& texture = _look.sprite.IsValid() ? *_look.sprite.texture : backend.WhiteTexture();
    const Rect source =
        _look.sprite.IsValid() ? _look.sprite.region : Rect{0, 0, float(texture.Width()), float(texture.Height())};
    // A sprite keeps its own colours under a white tint; without one, the white texture takes on
    // the look's colour.
    const Color tint = (_look.sprite.IsValid() ? Color::White() : _look.color).WithAlpha(state.alpha);
    for (const Particle& particle : _particles) {
        // Upright and of one size, so the software renderer scales the picture once for every particle.
        const Affine2D local = state.toScreen * Affine2D::TRS(particle.position, 0.0f, {_look.size, _look.size});
        // Three corners of a unit square centred on the particle are enough to fix the quad; with
        // size 72 it reaches 36 units to each side.
        backend.DrawQuad(texture, source, local.Apply({-0.5f, 0.5f}), local.Apply({0.5f, 0.5f}),
                         local.Apply({-0.5f, -0.5f}), tint);
    }
}

}  // namespace tenfold
