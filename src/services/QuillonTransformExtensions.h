#pragma once

#include "engine/UINode.h"

namespace tenfold::QuillonTransformExtensions {

// The width and height of the node's UI rectangle.
inline Vector2 GetSize(const UINode& transform) { return transform.RectSize(); }

}  // namespace tenfold::QuillonTransformExtensions
