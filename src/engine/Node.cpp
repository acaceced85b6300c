/*
 * Keeps a tree in which parents own their children and children point back without owning. World
 * transforms and effective activity are worked out on each call by walking up the parents. A node
 * is active only if it and all its ancestors are, so SetActive, AdoptChild and DetachChild each
 * compare or check that state and report a change down the subtree.
 */
#include "engine/Node.h"

#include <algorithm>

namespace tenfold {

Node::Node(std::string name) : _name(std::move(name)), _lifetime(std::make_shared<int>(0)) {}

Node::~Node() = default;

Node& Node::AdoptChild(std::unique_ptr<Node> child) {
    // Taken before the link is made: an active root adopted by an inactive parent becomes inactive
    // and must be told.
    const bool wasActive = child->ActiveInHierarchy();
    child->_parent = this;
    _children.push_back(std::move(child));
    Node& adopted = *_children.back();
    if (adopted.ActiveInHierarchy() != wasActive) {
        adopted.NotifyActiveChanged(!wasActive);
    }
    return adopted;
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& owned) { return owned.get() == &child; });
    if (it == _children.end()) {
        return nullptr;
    }
    // Read while the parent is still linked; a child switched on under an inactive parent becomes
    // active once it stands alone.
    const bool wasActive = child.ActiveInHierarchy();
    std::unique_ptr<Node> detached = std::move(*it);
    _children.erase(it);
    detached->_parent = nullptr;
    if (detached->ActiveInHierarchy() != wasActive) {
        detached->NotifyActiveChanged(!wasActive);
    }
    return detached;
}

int Node::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& owned) { return owned.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void Node::SetAsLastSibling() {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& owned) { return owned.get() == this; });
    // Moves this node to the end and keeps the others in order: A B C D with B last becomes A C D
    // B.
    std::rotate(it, it + 1, siblings.end());
}

Node* Node::Find(std::string_view name) {
    // The search is depth first, so with duplicate names a match deep under an earlier child wins
    // over a later child.
    if (_name == name) {
        return this;
    }
    for (auto& child : _children) {
        if (Node* found = child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

Affine2D Node::WorldMatrix() const {
    Affine2D matrix = LocalMatrix();
    for (const Node* node = _parent; node; node = node->_parent) {
        // The parent goes on the left, so a point passes through the node's own matrix first and
        // the root's last.
        matrix = node->LocalMatrix() * matrix;
    }
    return matrix;
}

Vector2 Node::WorldPosition() const { return WorldMatrix().Apply({0, 0}); }

void Node::SetWorldPosition(Vector2 position) {
    // The stored position is in the parent's space, so the inverse of the parent's world matrix
    // brings the point there.
    _position = _parent ? _parent->WorldMatrix().Inverse().Apply(position) : position;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_active) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active) {
    if (_active == active) {
        return;
    }
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    // The flag changes before anyone is told, so listeners that ask see the new state. Under an
    // inactive parent the effective state stays the same and nobody is told.
    _active = active;
    if (parentActive) {
        NotifyActiveChanged(active);
    }
}

void Node::NotifyActiveChanged(bool activeInHierarchy) {
    OnActiveChanged(activeInHierarchy);
    // A listener may remove itself or others; walk a copy.
    auto listeners = _activeListeners;
    // Because of the copy, a listener removed during the walk is still called this once, and one
    // added waits for the next change.
    for (auto& [id, listener] : listeners) {
        listener(activeInHierarchy);
    }
    for (auto& child : _children) {
        // A child switched off itself was inactive before and stays so, and its whole subtree with
        // it.
        if (child->_active) {
            child->NotifyActiveChanged(activeInHierarchy);
        }
    }
}

std::uint64_t Node::AddActiveListener(std::function<void(bool)> listener) {
    const std::uint64_t id = _nextListenerId++;
    _activeListeners.emplace_back(id, std::move(listener));
    return id;
}

void Node::RemoveActiveListener(std::uint64_t id) {
    std::erase_if(_activeListeners, [id](const auto& entry) { return entry.first == id; });
}

CanvasGroup& Node::EnsureGroup() {
    if (!_group) {
        _group.emplace();
    }
    return *_group;
}

bool Node::HitTest(Vector2 localPoint) const {
    if (!_collider) {
        return false;
    }
    // The offset is the box's centre and its edges count as hits: size 4 by 2 at offset (1, 0)
    // covers x from -1 to 3 and y from -1 to 1.
    const Vector2 half = _collider->size * 0.5f;
    const Vector2 point = localPoint - _collider->offset;
    return point.x >= -half.x && point.x <= half.x && point.y >= -half.y && point.y <= half.y;
}

}  // namespace tenfold
