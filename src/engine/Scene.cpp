/*
 * Updates, draws and picks from two trees of nodes: a world seen through the camera and a canvas
 * of UI laid over it. World nodes are gathered into a flat list and sorted, while UI nodes draw in
 * tree order, with a sorting group among them drawn as one sorted unit. A fingerprinting Render
 * records where the UI can be cut in two; a later drawing Render may then keep everything beneath
 * the cut as one picture and draw only the rest over it. Picking asks the canvas first, then the
 * world.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/RenderBackend.h"

namespace tenfold {
namespace {

// A node with its drawing state worked out while walking the tree, since the sorted list no longer
// follows parents and children.
struct WorldItem {
    const Node* node;
    DrawState state;
    std::size_t sequence;
};

float GroupAlpha(const Node& node) {
    const CanvasGroup* group = node.Group();
    return group ? group->alpha : 1.0f;
}

// The presentation matrix applies innermost, and children inherit it because the result is passed
// down as their parent matrix.
Affine2D DrawnMatrix(const Node& node, const Affine2D& parent) {
    Affine2D matrix = parent * node.LocalMatrix();
    if (node.HasPresentationMatrix()) {
        matrix = matrix * node.PresentationMatrix();
    }
    return matrix;
}

// Parents update before their children, and an inactive node halts its whole subtree. A child
// appended by its parent's update is updated in the same frame.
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

// Nodes equal in layer and order compare as neither before the other, so callers need a stable
// sort to keep them in tree order.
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
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. At zero the whole subtree is
    // left out, which also keeps PickWorld from hitting it.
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

// The upright box around the four transformed corners, as clips cannot be rotated: a 100 by 100
// square turned by 45 degrees gives a box about 141 wide and high.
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

// Layers and orders inside the group are compared only with each other, so none of its nodes can
// slip beneath or above UI outside the group.
void DrawSortingGroup(const Node& node, const Affine2D& parent, float alpha, float pixelsPerUnit,
                      RenderBackend& backend) {
    std::vector<WorldItem> items;
    CollectWorld(node, parent, alpha, pixelsPerUnit, items);
    std::stable_sort(items.begin(), items.end(), DrawnBefore);
    for (const auto& item : items) {
        item.node->Draw(backend, item.state);
    }
}

// Which part of the UI a pass draws: all of it, only what comes before the cut (into the kept picture), or only
// the cut and what follows it (over the kept picture). A fingerprint pass also notes where the cuts lie.
struct UIPass {
    enum class Part { All, BeforeCut, FromCut };
    Part part = Part::All;
    const Node* cut = nullptr;
    // Set when the walk meets the cut. One pass object goes by reference through the whole
    // recursion, so later siblings and their subtrees see it too.
    bool cutReached = false;
    BackdropCache* recorder = nullptr;
};

bool IsAncestorOf(const Node& node, const Node& descendant) {
    for (const Node* up = descendant.Parent(); up; up = up->Parent()) {
        if (up == &node) {
            return true;
        }
    }
    return false;
}

void DrawUI(const Node& node, const Affine2D& parent, float alpha, float pixelsPerUnit, RenderBackend& backend,
            UIPass& pass) {
    if (!node.ActiveSelf()) {
        return;
    }
    const bool beforeCut = pass.part != UIPass::Part::All && !pass.cutReached;
    if (&node == pass.cut) {
        pass.cutReached = true;
        if (pass.part == UIPass::Part::BeforeCut) {
            return;
        }
    } else if (pass.part == UIPass::Part::BeforeCut && pass.cutReached) {
        return;
    } else if (pass.part == UIPass::Part::FromCut && beforeCut && !IsAncestorOf(node, *pass.cut)) {
        // Wholly beneath the cut, so in the kept picture.
        return;
    }
    // The group is drawn whole here, so nodes inside it are never recorded as cuts.
    if (node.IsSortingGroup()) {
        DrawSortingGroup(node, parent, alpha, pixelsPerUnit, backend);
        return;
    }
    const float nodeAlpha = alpha * GroupAlpha(node);
    if (nodeAlpha <= 0.0f) {
        return;
    }
    // Must come before the node draws itself, so that the fingerprint covers only what lies
    // beneath it.
    if (pass.recorder && node.KeepsWhatIsBeneath()) {
        pass.recorder->Record(node, backend.RunningFingerprint());
    }
    const Affine2D matrix = DrawnMatrix(node, parent);
    // An ancestor of the cut drew itself into the kept picture.
    if (!(pass.part == UIPass::Part::FromCut && !pass.cutReached)) {
        node.Draw(backend, DrawState{matrix, nodeAlpha, pixelsPerUnit});
    }
    const auto* clipper = node.ClipsChildren() ? dynamic_cast<const UINode*>(&node) : nullptr;
    if (clipper) {
        backend.PushClip(ScreenBounds(*clipper, matrix));
    }
    for (const auto& child : node.Children()) {
        DrawUI(*child, matrix, nodeAlpha, pixelsPerUnit, backend, pass);
        // Leaves the loop rather than the function, so each clip pushed on the way down is still
        // popped.
        if (pass.part == UIPass::Part::BeforeCut && pass.cutReached) {
            break;
        }
    }
    if (clipper) {
        backend.PopClip();
    }
}

void DrawScene(const Node& world, const Camera& camera, const Canvas& canvas, RenderBackend& backend,
               UIPass& pass) {
    // From the cut on, the window already holds the copied picture with the world in it; clearing
    // here would wipe it.
    if (pass.part != UIPass::Part::FromCut) {
        backend.Clear(Color::Black());
        std::vector<WorldItem> items;
        CollectWorld(world, camera.WorldToScreen(), 1.0f, camera.PixelsPerUnit(), items);
        std::stable_sort(items.begin(), items.end(), DrawnBefore);
        for (const auto& item : items) {
            item.node->Draw(backend, item.state);
        }
    }
    // Beside the reference shape lies only the world's background: what the layer keeps out of sight past its
    // edges (a button waiting to slide in) stays out of sight there too.
    backend.PushClip(canvas.AreaPixels());
    // DrawUI multiplies by the canvas's own local matrix again, so its inverse goes in first and
    // the two cancel out.
    DrawUI(canvas, canvas.CanvasToScreen() * canvas.LocalMatrix().Inverse(), 1.0f, canvas.ScaleFactor(), backend,
           pass);
    backend.PopClip();
}

// Topmost first: children after their parent and later siblings over earlier ones.
Node* PickTree(const Node& node, const Affine2D& parent, Vector2 screen) {
    if (!node.ActiveSelf()) {
        return nullptr;
    }
    // Leaves out the whole subtree, even if a group further down does block raycasts.
    if (const CanvasGroup* group = node.Group(); group && !group->blocksRaycasts) {
        return nullptr;
    }
    const Affine2D matrix = parent * node.LocalMatrix();
    const Vector2 local = matrix.Inverse().Apply(screen);
    // Children are clipped to this node when drawn, so outside it they must not be hit either.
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

// True when the node or an ancestor has a group that opts out of picking. PickTree prunes such
// subtrees as it descends, but PickWorld goes through a flat list and has to climb from each node.
bool RaycastsBlocked(const Node& node) {
    for (const Node* up = &node; up; up = up->Parent()) {
        if (const CanvasGroup* group = up->Group(); group && !group->blocksRaycasts) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Gives the camera the canvas's initial size, so both agree before a real screen size is set.
Scene::Scene() { SetScreen(_canvas.ScreenPixels()); }

void Scene::SetScreen(Vector2 pixelSize, Rect safeAreaPixels) {
    _canvas.SetScreen(pixelSize, safeAreaPixels);
    _camera.SetViewport(pixelSize);
}

void Scene::Update(float deltaTime) {
    _backdrop.Forget();
    UpdateTree(_world, deltaTime);
    UpdateTree(_canvas, deltaTime);
    // Laid out only after both trees have updated, so the layout takes in all of this frame's
    // changes.
    _canvas.LayoutAll();
}

void Scene::Render(RenderBackend& backend) {
    const Vector2 screen = backend.OutputSize();
    if (backend.IsFingerprinting()) {
        UIPass pass{.recorder = &_backdrop};
        _backdrop.BeginRecording();
        DrawScene(_world, _camera, _canvas, backend, pass);
        _backdrop.EndRecording(screen);
        return;
    }
    // Relies on the cuts recorded by the fingerprinting call, so that call has to come before the
    // drawing one.
    const BackdropCache::Choice choice =
        backend.KeepsPictures() ? _backdrop.Choose(screen) : BackdropCache::Choice{};
    _keptBackdropTop = nullptr;
    Texture* target = choice.use == BackdropCache::Use::Remake ? _backdrop.Target(backend, screen) : nullptr;
    // Without a target to remake the picture in, the frame falls back to drawing everything
    // straight to the window.
    if (choice.use == BackdropCache::Use::DrawAll || (choice.use == BackdropCache::Use::Remake && !target)) {
        UIPass pass;
        DrawScene(_world, _camera, _canvas, backend, pass);
        return;
    }
    if (target) {
        UIPass beneath{.part = UIPass::Part::BeforeCut, .cut = choice.cut};
        backend.SetRenderTarget(target);
        // The pictures used beneath the cut are held, as later frames show them only through the
        // kept picture and would otherwise let them be dropped as unused.
        backend.BeginHeldPictures();
        DrawScene(_world, _camera, _canvas, backend, beneath);
        backend.EndHeldPictures();
        // Back to the window before the copy, as the picture cannot be copied onto itself.
        backend.SetRenderTarget(nullptr);
        _backdrop.Made(choice.fingerprint);
    } else {
        backend.HoldPictures();
    }
    backend.CopyWhole(*_backdrop.Picture());
    UIPass over{.part = UIPass::Part::FromCut, .cut = choice.cut};
    DrawScene(_world, _camera, _canvas, backend, over);
    _keptBackdropTop = choice.cut;
}

Node* Scene::PickUI(Vector2 screen) const {
    // Drawing clips the UI to this area, so a node waiting outside it is not visible and must not
    // take the pick.
    if (!_canvas.AreaPixels().Contains(screen)) {
        return nullptr;
    }
    return PickTree(_canvas, _canvas.CanvasToScreen() * _canvas.LocalMatrix().Inverse(), screen);
}

// Reuses the drawing walk, so inactive and fully transparent nodes are skipped and hits follow the
// presented place. The list needs no sorting, as one pass keeps the topmost hit.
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
    if (Canvas::Under(node) == &_canvas) {
        return _canvas.CanvasToScreen() * node.WorldMatrix();
    }
    return _camera.WorldToScreen() * node.WorldMatrix();
}

// Does nothing for a node without a parent or already under the given one.
void Scene::SetParentKeepingScreenPlace(Node& node, Node& parent) const {
    Node* previous = node.Parent();
    if (previous == nullptr || previous == &parent) {
        return;
    }
    // Solves parent * local = node in screen space. It has to be computed before the move, as the
    // node's screen place still depends on its old parent.
    const Affine2D local = NodeToScreen(parent).Inverse() * NodeToScreen(node);
    parent.AdoptChild(previous->DetachChild(node));
    // Taken apart as translate * rotate * scale; a mirror is kept in the x scale, as the hand mode mirrors.
    const float determinant = local.Determinant();
    // A negative determinant means a mirror. For a = -2, b = 0, c = 0, d = 2 it is -4, giving
    // scales of -2 and 2; dividing by the signed scale then yields 0 degrees, where the raw a and
    // b would give 180.
    const float scaleX = std::copysign(std::hypot(local.a, local.b), determinant);
    const float scaleY = std::hypot(local.c, local.d);
    const float degrees =
        scaleX == 0.0f ? 0.0f : std::atan2(local.b / scaleX, local.a / scaleX) * 180.0f / std::numbers::pi_v<float>;
    node.SetLocalPosition({local.tx, local.ty});
    node.SetLocalRotation(degrees);
    node.SetLocalScale({scaleX, scaleY});
}

}  // namespace tenfold
