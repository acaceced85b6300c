#pragma once

#include "engine/BackdropCache.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Node.h"

namespace tenfold {

class RenderBackend;

// What is on screen: the world (the board, seen through the camera, drawn by sorting layer and order) and the UI
// layer over it (drawn in tree order). Pointers reach the UI first and the world only where no UI stops them.
class Scene {
public:
    Scene();

    Node& World() { return _world; }
    Canvas& UI() { return _canvas; }
    const Canvas& UI() const { return _canvas; }
    Camera& MainCamera() { return _camera; }
    const Camera& MainCamera() const { return _camera; }

    // The window's drawable size in pixels and its safe area (pixels, y down).
    void SetScreen(Vector2 pixelSize, Rect safeAreaPixels);
    void SetScreen(Vector2 pixelSize) { SetScreen(pixelSize, {0, 0, pixelSize.x, pixelSize.y}); }

    // Runs every active node's per-frame update, then lays the UI out.
    void Update(float deltaTime);
    // Draws everything; or, during a fingerprint, adds everything to it. A drawing pass right after a fingerprint
    // pass may show what lies beneath an open popup from the picture kept of it (BackdropCache).
    void Render(RenderBackend& backend);
    // Whether the last drawing pass showed part of the screen from the kept picture.
    bool DrewFromKeptBackdrop() const { return _keptBackdropTop != nullptr; }
    // The node that pass drew over the kept picture from: everything drawn before it came from the picture.
    const Node* KeptBackdropTop() const { return _keptBackdropTop; }

    // The topmost node a pointer at this window pixel hits, or nullptr.
    Node* PickUI(Vector2 screen) const;
    Node* PickWorld(Vector2 screen) const;
    Node* Pick(Vector2 screen) const;

    Vector2 ScreenToWorld(Vector2 screen) const { return _camera.ScreenToWorldPoint(screen); }
    Vector2 ScreenToCanvas(Vector2 screen) const { return _canvas.ScreenToCanvasPoint(screen); }

    // How far a node of either tree maps to window pixels.
    Affine2D NodeToScreen(const Node& node) const;
    // Moves a node under another parent, in either tree, keeping where and how large it is on screen.
    void SetParentKeepingScreenPlace(Node& node, Node& parent) const;

private:
    Node _world{"World"};
    Canvas _canvas;
    Camera _camera;
    BackdropCache _backdrop;
    const Node* _keptBackdropTop = nullptr;
};

}  // namespace tenfold
