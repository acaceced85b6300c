#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace tenfold {

class Node;
class UINode;
class Image;
class Text;

// Runs every tween once per frame (the frame loop's animate phase) and makes the common ones. A tween made here
// starts at once; one put into a sequence is driven by the sequence instead. Tweens of a node carry the node as
// their id and stop by themselves when the node is destroyed.
class TweenManager {
public:
    void Update(float deltaTime);

    template <class T>
    std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                                      float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        Add(tween);
        return tween;
    }

    std::shared_ptr<ValueTween<Vector2>> Move(Node& node, Vector2 to, float duration);
    std::shared_ptr<ValueTween<Vector2>> AnchoredMove(UINode& node, Vector2 to, float duration);
    std::shared_ptr<ValueTween<Vector2>> Scale(Node& node, Vector2 to, float duration);
    std::shared_ptr<ValueTween<Vector2>> Scale(Node& node, float to, float duration) {
        return Scale(node, Vector2{to, to}, duration);
    }
    std::shared_ptr<ValueTween<float>> Rotate(Node& node, float degrees, float duration);
    // Fades the node's canvas group (made when missing).
    std::shared_ptr<ValueTween<float>> Fade(Node& node, float alpha, float duration);
    std::shared_ptr<ValueTween<float>> Fade(Image& image, float alpha, float duration);
    std::shared_ptr<ValueTween<float>> Fade(Text& text, float alpha, float duration);
    std::shared_ptr<ValueTween<Color>> Tint(Image& image, const Color& to, float duration);
    std::shared_ptr<PunchTween> PunchScale(Node& node, Vector2 punch, float duration, int vibrato = 10,
                                           float elasticity = 1.0f);
    std::shared_ptr<PunchTween> PunchPosition(Node& node, Vector2 punch, float duration, int vibrato = 10,
                                              float elasticity = 1.0f);
    std::shared_ptr<PunchTween> PunchRotation(Node& node, float degrees, float duration, int vibrato = 10,
                                              float elasticity = 1.0f);
    std::shared_ptr<PathTween> Path(Node& node, std::vector<Vector2> waypoints, float duration,
                                    PathType type = PathType::Linear);
    std::shared_ptr<Sequence> NewSequence();
    // A tween that changes nothing, to wait inside sequences or to time a callback.
    std::shared_ptr<Tween> Delay(float seconds, std::function<void()> callback);

    // By id (a node's tweens have the node as id). Returns how many were stopped.
    int Kill(const void* id, bool complete = false);
    int Complete(const void* id);
    int KillAll(bool complete = false);
    bool IsTweening(const void* id) const;
    std::size_t ActiveCount() const;

    void Add(std::shared_ptr<Tween> tween);

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace tenfold
