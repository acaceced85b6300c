#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/Path.h"

namespace tenfold::art {

// The win animations' geometry, drawn from code like the rest of the art: the anchor points of the closed shapes
// ("heart", "star") and the keys of the clips ("fountain"), written as the game's data/win_animations.json. Units
// are the UI's reference units (1080 across) from the screen's centre, y up; times are seconds.
class WinAnimationsArt {
public:
    struct Key {
        float time = 0.0f;
        Point position;
    };

    // Clockwise from the top, spaced evenly along the outline.
    static std::vector<Point> Heart();
    static std::vector<Point> Star();
    // One list of keys per anchor: jets that leave the bottom of the screen one after another, rise and fall apart.
    static std::vector<std::vector<Key>> Fountain();

    // The whole file, the same text on every run.
    static std::string Json();
    static bool Save(const std::filesystem::path& file);

    static constexpr int HeartAnchors = 16;
    static constexpr int StarPoints = 5;
    static constexpr int FountainJets = 12;
};

}  // namespace tenfold::art
