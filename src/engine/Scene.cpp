#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/RenderBackend.h"

namespace tenfold {
namespace {

struct WorldItem {
    const Node* node;
    DrawState state;
    std::size_t sequence;
};

float GroupAlpha(const Node& node) {
    const CanvasGroup* group = node.Group();
    return group ? group->alpha : 1.0f;
}

Affine2D DrawnMatrix(const Node& node, const Affine2D& parent) {
    Affine2D matrix = parent * node.LocalMatrix();
    if (node.HasPresentationMatrix()) {
        matrix = matrix * node.PresentationMatrix();
    }
    return matrix;
}

void UpdateTree(Node& node, float deltaTime) {
    if (!node.ActiveSelf()) {
        return;
    }
    node.Update(deltaTime);
    // A node's update may add children; index rather than iterate.
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        UpdateTree(*node.Children()[i], deltaTime);
    }
}

bool DrawnBefore(const WorldItem& a, const WorldItem& b) {
    if (a.node->SortingLayer() != b.node->SortingLayer()) {
        return a.node->SortingLayer() < b.node->SortingLayer();
    }
    return a.node->SortingOrder() < b.node->SortingOrder();
}

void CollectWorld(const Node& node, const Affine2D& parent, float alpha, float pixelsPerUnit,
                  std::vector<WorldItem>& items) {
    if (!node.ActiveSelf()) {
        return;
    }
    const float nodeAlpha = alpha * GroupAlpha(node);
    if (nodeAlpha <= 0.0f) {
        return;
    }
    const Affine2D matrix = DrawnMatrix(node, parent);
    items.push_back(WorldItem{&node, DrawState{matrix, nodeAlpha, pixelsPerUnit}, items.size()});
    for (const auto& child : node.Children()) {
        CollectWorld(*child, matrix, nodeAlpha, pixelsPerUnit, items);
    }
}

Rect ScreenBounds(const UINode& node, const Affine2D& toScreen) {
    const Rect rect = node.LocalRect();
    const Vector2 corners[4] = {toScreen.Apply({rect.x, rect.y}), toScreen.Apply({rect.x + rect.width, rect.y}),
                                toScreen.Apply({rect.x, rect.y + rect.height}),
                                toScreen.Apply({rect.x + rect.width, rect.y + rect.height})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const auto& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void DrawSortingGroup(const Node& node, const Affine2D& parent, float alpha, float pixelsPerUnit,
                      RenderBackend& backend) {
    std::vector<WorldItem> items;
    CollectWorld(node, parent, alpha, pixelsPerUnit, items);
    std::stable_sort(items.begin(), items.end(), DrawnBefore);
    for (const auto& item : items) {
        item.node->Draw(backend, item.state);
    }
}

void DrawUI(const Node& node, const Affine2D& parent, float alpha, float pixelsPerUnit, RenderBackend& backend) {
    if (!node.ActiveSelf()) {
        return;
    }
    if (node.IsSortingGroup()) {
        DrawSortingGroup(node, parent, alpha, pixelsPerUnit, backend);
        return;
    }
    const float nodeAlpha = alpha * GroupAlpha(node);
    if (nodeAlpha <= 0.0f) {
        return;
    }
    const Affine2D matrix = DrawnMatrix(node, parent);
    node.Draw(backend, DrawState{matrix, nodeAlpha, pixelsPerUnit});
    const auto* clipper = node.ClipsChildren() ? dynamic_cast<const UINode*>(&node) : nullptr;
    if (clipper) {
        backend.PushClip(ScreenBounds(*clipper, matrix));
    }
    for (const auto& child : node.Children()) {
        DrawUI(*child, matrix, nodeAlpha, pixelsPerUnit, backend);
    }
    if (clipper) {
        backend.PopClip();
    }
}

// Topmost first: children after their parent and later siblings over earlier ones.
Node* PickTree(const Node& node, const Affine2D& parent, Vector2 screen) {
    if (!node.ActiveSelf()) {
        return nullptr;
    }
    if (const CanvasGroup* group = node.Group(); group && !group->blocksRaycasts) {
        return nullptr;
    }
    const Affine2D matrix = parent * node.LocalMatrix();
    const Vector2 local = matrix.Inverse().Apply(screen);
    if (node.ClipsChildren() && !node.HitTest(local)) {
        return nullptr;
    }
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Node* hit = PickTree(**it, matrix, screen)) {
            return hit;
        }
    }
    return node.HitTest(local) ? const_cast<Node*>(&node) : nullptr;
}

bool RaycastsBlocked(const Node& node) {
    for (const Node* up = &node; up; up = up->Parent()) {
        if (const CanvasGroup* group = up->Group(); group && !group->blocksRaycasts) {
            return true;
        }
    }
    return false;
}

}  // namespace

Scene::Scene() { SetScreen(_canvas.ScreenPixels()); }

void Scene::SetScreen(Vector2 pixelSize, Rect safeAreaPixels) {
    _canvas.SetScreen(pixelSize, safeAreaPixels);
    _camera.SetViewport(pixelSize);
}

void Scene::Update(float deltaTime) {
    UpdateTree(_world, deltaTime);
    UpdateTree(_canvas, deltaTime);
    _canvas.LayoutAll();
}

void Scene::Render(RenderBackend& backend) {
    backend.Clear(Color::Black());
    std::vector<WorldItem> items;
    CollectWorld(_world, _camera.WorldToScreen(), 1.0f, _camera.PixelsPerUnit(), items);
    std::stable_sort(items.begin(), items.end(), DrawnBefore);
    for (const auto& item : items) {
        item.node->Draw(backend, item.state);
    }
    // Beside the reference shape lies only the world's background: what the layer keeps out of sight past its
    // edges (a button waiting to slide in) stays out of sight there too.
    backend.PushClip(_canvas.AreaPixels());
    DrawUI(_canvas, _canvas.CanvasToScreen() * _canvas.LocalMatrix().Inverse(), 1.0f, _canvas.ScaleFactor(),
           backend);
    backend.PopClip();
}

Node* Scene::PickUI(Vector2 screen) const {
    if (!_canvas.AreaPixels().Contains(screen)) {
        return nullptr;
    }
    return PickTree(_canvas, _canvas.CanvasToScreen() * _canvas.LocalMatrix().Inverse(), screen);
}

Node* Scene::PickWorld(Vector2 screen) const {
    std::vector<WorldItem> items;
    CollectWorld(_world, _camera.WorldToScreen(), 1.0f, _camera.PixelsPerUnit(), items);
    const Node* best = nullptr;
    for (const auto& item : items) {
        const Node& node = *item.node;
        if (!node.GetCollider() || RaycastsBlocked(node)) {
            continue;
        }
        if (!node.HitTest(item.state.toScreen.Inverse().Apply(screen))) {
            continue;
        }
        // Later in the list wins a tie, as it is drawn later.
        if (!best || node.SortingLayer() > best->SortingLayer() ||
            (node.SortingLayer() == best->SortingLayer() && node.SortingOrder() >= best->SortingOrder())) {
            best = &node;
        }
    }
    return const_cast<Node*>(best);
}

Node* Scene::Pick(Vector2 screen) const {
    if (Node* hit = PickUI(screen)) {
        return hit;
    }
    return PickWorld(screen);
}

Affine2D Scene::NodeToScreen(const Node& node) const {
    const Node* root = &node;
    while (root->Parent()) {
        root = root->Parent();
    }
    if (root == &_canvas) {
        return _canvas.CanvasToScreen() * node.WorldMatrix();
    }
    return _camera.WorldToScreen() * node.WorldMatrix();
}

void Scene::SetParentKeepingScreenPlace(Node& node, Node& parent) const {
    Node* previous = node.Parent();
    if (previous == nullptr || previous == &parent) {
        return;
    }
    const Affine2D local = NodeToScreen(parent).Inverse() * NodeToScreen(node);
    parent.AdoptChild(previous->DetachChild(node));
    // Taken apart as translate * rotate * scale; a mirror is kept in the x scale, as the hand mode mirrors.
    const float determinant = local.Determinant();
    const float scaleX = std::copysign(std::hypot(local.a, local.b), determinant);
    const float scaleY = std::hypot(local.c, local.d);
    const float degrees =
        scaleX == 0.0f ? 0.0f : std::atan2(local.b / scaleX, local.a / scaleX) * 180.0f / std::numbers::pi_v<float>;
    node.SetLocalPosition({local.tx, local.ty});
    node.SetLocalRotation(degrees);
    node.SetLocalScale({scaleX, scaleY});
}

}  // namespace tenfold
