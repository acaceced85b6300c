/*
 * Insets the area's top by the notch of the nearest canvas above it before each layout, or by 0
 * without a canvas.
 */
#include "progression/coins/UI_HeaderBar_CoinsArea.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace tenfold {

void UI_HeaderBar_CoinsArea::Layout(const Rect& parentRect) {
    float notch = 0.0f;
    for (const Node* node = Parent(); node; node = node->Parent()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(node)) {
            // Pixels become canvas units: 90 at scale 1.5 gives 60.
            const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
            notch = std::max(0.0f, canvas->SafeAreaPixels().y / scale);
            break;
        }
    }
    Stretch(0, 0, 0, notch);
    UINode::Layout(parentRect);
}

}  // namespace tenfold
