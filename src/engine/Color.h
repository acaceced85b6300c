#pragma once

namespace tenfold {

// A colour with channels from 0 to 1, as themes store and the renderer tints.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace tenfold
