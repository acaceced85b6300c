/*
 * Holds the list of running tweens, steps them in the order they were added and builds the usual
 * ones from getter and setter pairs. Every factory registers its tween at once, so a tween that
 * later goes into a sequence sits in the list until the next Update drops it. Stepping and killing
 * work on copies of the list, because tween callbacks may add or kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/UINode.h"

namespace tenfold {
namespace {

// A tween of a node's value: the node is its id and its lifetime the guard.
template <class TweenType>
std::shared_ptr<TweenType> Bind(std::shared_ptr<TweenType> tween, const Node& node) {
    // The setters hold the node by reference, so the guard is what stops them from being called
    // after it is destroyed. The id is the address taken as a Node. The typed pointer is returned
    // because SetId and SetGuard give back a plain Tween.
    tween->SetId(&node).SetGuard(node.Lifetime());
    return tween;
}

// Gives the abstract Tween an empty Render; timing, loops and callbacks come from the base.
class EmptyTween : public Tween {
public:
    explicit EmptyTween(float duration) {
        SetDuration(duration);
        SetEase(Ease::Linear);
    }

protected:
    void Render(float, bool) override {}
};

}  // namespace

// Order matters when two tweens write the same value: the one added later is stepped later and
// wins the frame.
void TweenManager::Add(std::shared_ptr<Tween> tween) { _tweens.push_back(std::move(tween)); }

void TweenManager::Update(float deltaTime) {
    // Tweens made during this update wait for the next one.
    const auto running = _tweens;
    for (const auto& tween : running) {
        // Checked just before each step, since an earlier tween's callback may have killed this
        // one or put it in a sequence.
        if (!tween->IsNested() && tween->IsActive()) {
            tween->Advance(deltaTime);
        }
    }
    // A nested tween lives on through the sequence's own pointer to it.
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsNested() || !tween->IsActive(); });
}

// The start position is read when the tween begins, not here, so moves made in the meantime or
// during a delay are respected.
std::shared_ptr<ValueTween<Vector2>> TweenManager::Move(Node& node, Vector2 to, float duration) {
    return Bind(To<Vector2>([&node] { return node.LocalPosition(); },
                            [&node](const Vector2& value) { node.SetLocalPosition(value); }, to, duration),
                node);
}

// The target is in anchored coordinates, not the local ones Move uses.
std::shared_ptr<ValueTween<Vector2>> TweenManager::AnchoredMove(UINode& node, Vector2 to, float duration) {
    return Bind(To<Vector2>([&node] { return node.AnchoredPosition(); },
                            [&node](const Vector2& value) { node.SetAnchoredPosition(value); }, to, duration),
                node);
}

// The target is a scale to reach, not a factor: going from 2 to 3 ends at 3, not 6.
std::shared_ptr<ValueTween<Vector2>> TweenManager::Scale(Node& node, Vector2 to, float duration) {
    return Bind(To<Vector2>([&node] { return node.LocalScale(); },
                            [&node](const Vector2& value) { node.SetLocalScale(value); }, to, duration),
                node);
}

// Degrees are blended as plain numbers without taking the shorter way round: 350 to 10 passes
// through 180.
std::shared_ptr<ValueTween<float>> TweenManager::Rotate(Node& node, float degrees, float duration) {
    return Bind(To<float>([&node] { return node.LocalRotation(); },
                          [&node](const float& value) { node.SetLocalRotation(value); }, degrees, duration),
                node);
}

std::shared_ptr<ValueTween<float>> TweenManager::Fade(Node& node, float alpha, float duration) {
    // Both lambdas dereference the group, so it is made now, even if the tween is delayed or
    // killed before it begins.
    node.EnsureGroup();
    return Bind(To<float>([&node] { return node.Group()->alpha; },
                          [&node](const float& value) { node.Group()->alpha = value; }, alpha, duration),
                node);
}

// An Image argument picks this overload over the Node one, so the image's own colour alpha changes
// and no group is made.
std::shared_ptr<ValueTween<float>> TweenManager::Fade(Image& image, float alpha, float duration) {
    return Bind(To<float>([&image] { return image.GetColor().a; },
                          [&image](const float& value) { image.SetAlpha(value); }, alpha, duration),
                image);
}

std::shared_ptr<ValueTween<float>> TweenManager::Fade(Text& text, float alpha, float duration) {
    return Bind(To<float>([&text] { return text.GetColor().a; },
                          [&text](const float& value) { text.SetAlpha(value); }, alpha, duration),
                text);
}

// Writes a whole colour, alpha included, so pass the alpha the image should end with.
std::shared_ptr<ValueTween<Color>> TweenManager::Tint(Image& image, const Color& to, float duration) {
    return Bind(To<Color>([&image] { return image.GetColor(); },
                          [&image](const Color& value) { image.SetColor(value); }, to, duration),
                image);
}

// The punch is added to the scale: from 1 with a punch of 0.2 and ten swings, the first peak is
// about 1.19. Rest is the scale found when the tween begins, so complete a running punch before
// starting another if the old rest must be kept.
std::shared_ptr<PunchTween> TweenManager::PunchScale(Node& node, Vector2 punch, float duration, int vibrato,
                                                     float elasticity) {
    auto tween = std::make_shared<PunchTween>([&node] { return node.LocalScale(); },
                                              [&node](const Vector2& value) { node.SetLocalScale(value); }, punch,
                                              duration, vibrato, elasticity);
    // To builds value tweens and registers them itself; punch and path tweens are made directly
    // and need this call.
    Add(tween);
    return Bind(tween, node);
}

// The punch is an offset in local position units, and the node returns to where it stood when the
// tween began.
std::shared_ptr<PunchTween> TweenManager::PunchPosition(Node& node, Vector2 punch, float duration, int vibrato,
                                                        float elasticity) {
    auto tween = std::make_shared<PunchTween>([&node] { return node.LocalPosition(); },
                                              [&node](const Vector2& value) { node.SetLocalPosition(value); },
                                              punch, duration, vibrato, elasticity);
    Add(tween);
    return Bind(tween, node);
}

std::shared_ptr<PunchTween> TweenManager::PunchRotation(Node& node, float degrees, float duration, int vibrato,
                                                        float elasticity) {
    // PunchTween works on vectors, so the angle travels in x while y stays 0 and is ignored on the
    // way back.
    auto tween = std::make_shared<PunchTween>([&node] { return Vector2{node.LocalRotation(), 0}; },
                                              [&node](const Vector2& value) { node.SetLocalRotation(value.x); },
                                              Vector2{degrees, 0}, duration, vibrato, elasticity);
    Add(tween);
    return Bind(tween, node);
}

// Waypoints are local positions and leave out the starting point, which the tween reads for itself
// when it begins.
std::shared_ptr<PathTween> TweenManager::Path(Node& node, std::vector<Vector2> waypoints, float duration,
                                              PathType type) {
    auto tween = std::make_shared<PathTween>([&node] { return node.LocalPosition(); },
                                             [&node](const Vector2& value) { node.SetLocalPosition(value); },
                                             std::move(waypoints), duration, type);
    Add(tween);
    return Bind(tween, node);
}

// Fill the sequence before the next Update: while empty it has no length, so one step would
// complete and kill it. It has no id or guard of its own, so killing by node misses it unless the
// caller sets an id.
std::shared_ptr<Sequence> TweenManager::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

std::shared_ptr<Tween> TweenManager::Delay(float seconds, std::function<void()> callback) {
    auto tween = std::make_shared<EmptyTween>(seconds);
    if (callback) {
        // The callback hangs on completion: a plain Kill drops it, while Kill with complete runs
        // it early.
        tween->OnComplete(std::move(callback));
    }
    Add(tween);
    return tween;
}

// Nested tweens are skipped and not counted, as their sequence drives them. A null id matches
// every standalone tween without an id, such as delays and new sequences.
int TweenManager::Kill(const void* id, bool complete) {
    int count = 0;
    const auto running = _tweens;
    for (const auto& tween : running) {
        if (tween->IsActive() && !tween->IsNested() && tween->Id() == id) {
            tween->Kill(complete);
            ++count;
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
    return count;
}

// Completed tweens are also killed, so they leave the list.
int TweenManager::Complete(const void* id) { return Kill(id, true); }

int TweenManager::KillAll(bool complete) {
    const auto running = _tweens;
    int count = 0;
    for (const auto& tween : running) {
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++count;
        }
    }
    _tweens.clear();
    return count;
}

// Paused and delayed tweens count as well, but a node moved just from inside a sequence gives
// false.
bool TweenManager::IsTweening(const void* id) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [id](const auto& tween) {
        return tween->IsActive() && !tween->IsNested() && tween->Id() == id;
    });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
        // Dead and nested entries can stay in the list until the next Update, so its size would be
        // too high.
        return tween->IsActive() && !tween->IsNested();
    }));
}

}  // namespace tenfold
