#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace tenfold {

// Tweens, intervals and callbacks laid out on one timeline. A tween put into a sequence is driven by it from then
// on (the tween manager lets go of it). Callbacks run when the timeline passes their time.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(std::shared_ptr<Tween> tween);
    // Starts together with the item appended or inserted last.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float time, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    // Pushes everything already in the sequence later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    float Duration() const override { return _length; }

protected:
    void Render(float loopTime, bool withCallbacks) override;
    void OnLoopRestart() override { _lastTime = -1.0f; }

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    void Add(float start, std::shared_ptr<Tween> tween);

    std::vector<Item> _items;
    float _length = 0.0f;
    float _lastStart = 0.0f;
    float _lastTime = -1.0f;
};

}  // namespace tenfold
