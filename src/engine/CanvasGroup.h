#pragma once

namespace tenfold {

// Settings a node passes down to everything under it: an alpha multiplier and whether pointers may reach it.
struct CanvasGroup {
    float alpha = 1.0f;
    // When false, nothing under the node can be clicked, though pointers still stop on it.
    bool interactable = true;
    // When false, pointers pass through the node and everything under it.
    bool blocksRaycasts = true;
};

}  // namespace tenfold
