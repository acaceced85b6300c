/*
 * Turns waypoints into a chain of straight pieces with running lengths when the tween begins, then
 * looks up each frame's point by distance along that chain. Equal steps of eased progress
 * therefore cover equal distances however unevenly the waypoints lie.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace tenfold {
namespace {

constexpr int kSamplesPerSegment = 16;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 shape the bend without being reached.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

PathTween::PathTween(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                     std::vector<Vector2> waypoints, float duration, PathType type)
    : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)), _type(type) {
    SetDuration(duration);
    // Replaces the default ease, which would slow the point towards the end.
    SetEase(Ease::Linear);
}

void PathTween::OnBegin() {
    std::vector<Vector2> points{_getter()};
    points.insert(points.end(), _waypoints.begin(), _waypoints.end());
    _samples.clear();
    if (_type == PathType::Linear || points.size() < 3) {
        _samples = points;
    } else {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // The first and last segments have no outer neighbour, so the end point stands in for
            // it. Steps stop short of t = 1 because the next segment opens with that point; three
            // points give 2 * 16 + 1 = 33 samples.
            const Vector2 p0 = points[i == 0 ? 0 : i - 1];
            const Vector2 p3 = points[std::min(i + 2, points.size() - 1)];
            for (int step = 0; step < kSamplesPerSegment; ++step) {
                _samples.push_back(
                    CatmullRom(p0, points[i], points[i + 1], p3, static_cast<float>(step) / kSamplesPerSegment));
            }
        }
        _samples.push_back(points.back());
    }
    // Entry i is the distance from the start to sample i, so both vectors keep the same size.
    _lengths.assign(1, 0.0f);
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        _lengths.push_back(_lengths.back() + Vector2::Distance(_samples[i - 1], _samples[i]));
    }
}

Vector2 PathTween::PointAt(float fraction) const {
    if (_samples.empty()) {
        return {};
    }
    // Clamping here holds the back eases at the path's ends instead of letting them overshoot.
    const float target = std::clamp(fraction, 0.0f, 1.0f) * _lengths.back();
    const auto it = std::lower_bound(_lengths.begin(), _lengths.end(), target);
    if (it == _lengths.begin()) {
        return _samples.front();
    }
    if (it == _lengths.end()) {
        return _samples.back();
    }
    // With lengths 0, 3, 7 and fraction 0.5, the target is 3.5, index is 2 and t is 0.5 / 4 =
    // 0.125.
    const std::size_t index = static_cast<std::size_t>(it - _lengths.begin());
    const float span = _lengths[index] - _lengths[index - 1];
    const float t = span > 0.0f ? (target - _lengths[index - 1]) / span : 1.0f;
    return Vector2::Lerp(_samples[index - 1], _samples[index], t);
}

void PathTween::Render(float loopTime, bool) {
    const float progress = Duration() > 0.0f ? loopTime / Duration() : 1.0f;
    _setter(PointAt(EaseValue(progress)));
}

}  // namespace tenfold
