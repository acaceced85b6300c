#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Affine2D.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider.h"
#include "engine/PointerEvent.h"

namespace tenfold {

class RenderBackend;

// Where and how a node is drawn this frame: its space mapped to window pixels, and the alpha handed down to it.
struct DrawState {
    Affine2D toScreen;
    float alpha = 1.0f;
    // Window pixels per unit of the tree's root space (canvas scale or camera zoom), for pixel-exact text.
    float pixelsPerUnit = 1.0f;
};

// One object of a scene tree: position, scale and rotation relative to its parent, an active flag, children it owns,
// optional collider, group settings and pointer handler. Drawables derive from it.
class Node {
public:
    explicit Node(std::string name = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& Name() const { return _name; }

    template <class T, class... Args>
    T& AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& reference = *child;
        AdoptChild(std::move(child));
        return reference;
    }
    Node& AdoptChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> DetachChild(Node& child);
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetAsLastSibling();
    // The first node of that name in this subtree (itself included), depth first.
    Node* Find(std::string_view name);

    Vector2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vector2 position) { _position = position; }
    Vector2 LocalScale() const { return _scale; }
    void SetLocalScale(Vector2 scale) { _scale = scale; }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees) { _rotation = degrees; }
    Affine2D LocalMatrix() const { return Affine2D::TRS(_position, _rotation, _scale); }
    // From this node's space to the space of its tree's root (world units, or canvas units in the UI).
    Affine2D WorldMatrix() const;
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 position);

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Told whenever the node starts or stops being active in the hierarchy.
    std::uint64_t AddActiveListener(std::function<void(bool)> listener);
    void RemoveActiveListener(std::uint64_t id);

    // Drawing order among the world's sprites: layer first, then order; the UI draws in tree order instead.
    int SortingLayer() const { return _sortingLayer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSorting(int layer, int order) {
        _sortingLayer = layer;
        _sortingOrder = order;
    }
    // In the UI, which draws in tree order, a sorting group draws itself and everything under it by sorting layer
    // and order instead, as the world does: world sprites carried into the UI keep their stacking.
    bool IsSortingGroup() const { return _sortingGroup; }
    void SetSortingGroup(bool group) { _sortingGroup = group; }
    // In the UI: everything drawn before this node (the world, the UI beneath) may be shown from one kept picture
    // for as long as it would come out the same, as beneath an open popup.
    bool KeepsWhatIsBeneath() const { return _keepsWhatIsBeneath; }
    void SetKeepsWhatIsBeneath(bool keeps) { _keepsWhatIsBeneath = keeps; }

    CanvasGroup* Group() { return _group ? &*_group : nullptr; }
    const CanvasGroup* Group() const { return _group ? &*_group : nullptr; }
    CanvasGroup& EnsureGroup();

    void SetCollider(std::optional<Collider> collider) { _collider = collider; }
    const std::optional<Collider>& GetCollider() const { return _collider; }
    void SetPointerHandler(PointerHandler* handler) { _pointerHandler = handler; }
    PointerHandler* GetPointerHandler() const { return _pointerHandler; }
    // Whether a point in the node's own space hits it.
    virtual bool HitTest(Vector2 localPoint) const;
    // Pointers outside this node's hit area do not reach its children (the viewport of a scroll view).
    virtual bool ClipsChildren() const { return false; }

    virtual void Draw(RenderBackend&, const DrawState&) const {}
    // A transform shown on screen but not used for layout or pointers (a held button's dip), applied to the node
    // and everything under it.
    virtual Affine2D PresentationMatrix() const { return {}; }
    virtual bool HasPresentationMatrix() const { return false; }
    virtual void Update(float /*deltaTime*/) {}

    // Expires when the node is destroyed, so tweens and callbacks that outlive it can tell.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

protected:
    virtual void OnActiveChanged(bool /*activeInHierarchy*/) {}

private:
    void NotifyActiveChanged(bool activeInHierarchy);

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    Vector2 _position;
    Vector2 _scale{1.0f, 1.0f};
    float _rotation = 0.0f;
    bool _active = true;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _sortingGroup = false;
    bool _keepsWhatIsBeneath = false;
    std::optional<CanvasGroup> _group;
    std::optional<Collider> _collider;
    PointerHandler* _pointerHandler = nullptr;
    std::vector<std::pair<std::uint64_t, std::function<void(bool)>>> _activeListeners;
    std::uint64_t _nextListenerId = 1;
    std::shared_ptr<const void> _lifetime;
};

}  // namespace tenfold
