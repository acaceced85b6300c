/*
 * Blends one value from its start to its end by eased progress, reading the start through the
 * getter and writing each result through the setter.
 */
#pragma once

#include <functional>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

namespace tenfold {

// ValueTween picks its blend by overload, so another value type needs its own LerpValue. This one
// does not clamp, which lets back eases pass the end.
inline float LerpValue(float from, float to, float t) { return from + (to - from) * t; }
inline Vector2 LerpValue(Vector2 from, Vector2 to, float t) { return Vector2::Lerp(from, to, t); }
inline Color LerpValue(const Color& from, const Color& to, float t) { return Color::Lerp(from, to, t); }

// Moves one value from what it is when the tween begins to an end value.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {
        SetDuration(duration);
    }

    // Starts from this value instead of the current one.
    ValueTween& From(T start) {
        _start = start;
        // A flag is needed because any T, the default one included, can be a real start value.
        _hasFixedStart = true;
        return *this;
    }
    const T& EndValue() const { return _end; }

protected:
    void OnBegin() override {
        if (!_hasFixedStart) {
            _start = _getter();
        }
    }
    void Render(float loopTime, bool) override {
        const float progress = Duration() > 0.0f ? loopTime / Duration() : 1.0f;
        // From 10 to 20 with OutQuad, half the time gives 0.75 and writes 17.5.
        _setter(LerpValue(_start, _end, EaseValue(progress)));
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    bool _hasFixedStart = false;
};

}  // namespace tenfold
