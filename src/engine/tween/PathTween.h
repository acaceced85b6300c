#pragma once

#include <functional>
#include <vector>

#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

namespace tenfold {

enum class PathType { Linear, CatmullRom };

// Moves a point along waypoints at an even speed, starting from where the point is when the tween begins.
class PathTween : public Tween {
public:
    PathTween(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
              std::vector<Vector2> waypoints, float duration, PathType type = PathType::Linear);

    // The point at a fraction 0..1 of the path's length, once the tween has begun.
    Vector2 PointAt(float fraction) const;

protected:
    void OnBegin() override;
    void Render(float loopTime, bool withCallbacks) override;

private:
    std::function<Vector2()> _getter;
    std::function<void(const Vector2&)> _setter;
    std::vector<Vector2> _waypoints;
    PathType _type;
    std::vector<Vector2> _samples;
    std::vector<float> _lengths;
};

}  // namespace tenfold
