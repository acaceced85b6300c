#pragma once

namespace tenfold {

// A point or a scale in world units (x right, y up, z along the camera's view).
struct WorldVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const WorldVector&) const = default;
};

}  // namespace tenfold
