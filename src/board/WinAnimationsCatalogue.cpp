#include "board/WinAnimationsCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenfold {

const std::vector<std::string>& WinAnimationsCatalogue::ThemeIds() {
    static const std::vector<std::string> ids{"heart", "star", "fountain"};
    return ids;
}

WinAnimationsCatalogue WinAnimationsCatalogue::BuiltInCircle() {
    std::vector<Vector2> circle;
    // Steps back from a quarter turn: k = 0 gives (0, 360), k = 2 gives (360, 0). The loop ends
    // before k = 8, which would repeat the first point.
    for (int k = 0; k < CircleAnchors; ++k) {
        // From the top, clockwise, as the shapes of the data file go round.
        const float angle = std::numbers::pi_v<float> * (0.5f - 2.0f * float(k) / float(CircleAnchors));
        circle.push_back(Vector2{std::cos(angle), std::sin(angle)} * CircleRadius);
    }
    WinAnimationsCatalogue catalogue;
    for (const std::string& id : ThemeIds()) {
        catalogue.shapes.push_back({id, circle});
    }
    return catalogue;
}

bool WinAnimationsCatalogue::HasShape(const std::string& id) const {
    return std::any_of(shapes.begin(), shapes.end(), [&id](const auto& shape) { return shape.id == id; });
}

bool WinAnimationsCatalogue::HasClip(const std::string& id) const {
    return Clip(id) != nullptr;
}

// The pointer leads into the clips list, so adding or removing clips can leave it dangling.
const WinAnimationClipDefinition* WinAnimationsCatalogue::Clip(const std::string& id) const {
    auto it = std::find_if(clips.begin(), clips.end(), [&id](const auto& clip) { return clip.id == id; });
    return it == clips.end() ? nullptr : &*it;
}

}  // namespace tenfold
