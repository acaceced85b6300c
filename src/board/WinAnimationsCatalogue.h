#pragma once

#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace tenfold {

// A closed shape the cards run round: its anchor points, in UI reference units from the screen's centre.
struct WinAnimationShapeDefinition {
    std::string id;
    std::vector<Vector2> anchors;
};

// Where one anchor of a clip is at a time from the clip's start; it moves in straight lines between keys.
struct WinAnimationClipKey {
    float time = 0.0f;
    Vector2 position;
};

// An authored flight of anchors: the keys of each anchor in time order.
struct WinAnimationClipDefinition {
    std::string id;
    std::vector<std::vector<WinAnimationClipKey>> anchors;
};

// The win animations the game can play, each under the theme id that plays it: shapes and clips.
class WinAnimationsCatalogue {
public:
    // The ids the themes offer, in their order; the first is played until the player chooses.
    static const std::vector<std::string>& ThemeIds();
    static const std::string& DefaultThemeId() { return ThemeIds().front(); }
    // What serves when the data file cannot: a circle of eight anchors under every theme id.
    static WinAnimationsCatalogue BuiltInCircle();
    static constexpr int CircleAnchors = 8;
    static constexpr float CircleRadius = 360.0f;

    std::vector<WinAnimationShapeDefinition> shapes;
    std::vector<WinAnimationClipDefinition> clips;

    bool HasShape(const std::string& id) const;
    bool HasClip(const std::string& id) const;
    const WinAnimationClipDefinition* Clip(const std::string& id) const;
};

}  // namespace tenfold
