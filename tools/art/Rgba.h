/*
 * Colour values for the art code, with helpers that return new colours and can run at compile
 * time.
 */
#pragma once

namespace tenfold::art {

// A colour with straight (not premultiplied) alpha, every channel 0..1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Reads 0xRRGGBB, so 0xE2313D gives a red of 226/255, about 0.886.
    static constexpr Rgba Hex(unsigned rgb, float alpha = 1.0f) {
        return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// t is not clamped; values outside 0..1 extrapolate.
constexpr Rgba Mix(const Rgba& from, const Rgba& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
        from.a + (to.a - from.a) * t};
}

}  // namespace tenfold::art
