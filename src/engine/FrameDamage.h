#pragma once

#include <cstdint>
#include <vector>

#include "engine/Rect.h"

namespace tenfold {

// Where the frame about to be drawn differs from the one on screen. A fingerprint pass notes every draw call, as
// what it draws and the window pixels it can touch; the frame on screen is the list of the last pass that was
// drawn. The calls both lists share in the same order draw the same pixels, so a pixel that no unshared call of
// either list touches is already right on screen, and only the rest needs drawing.
class FrameDamage {
public:
    void BeginRecording();
    // `wholeOnly`: the call draws exactly the same pixels only when it is drawn whole, not in parts.
    void Record(std::uint64_t call, const Rect& bounds, bool wholeOnly = false);
    // The recorded list is what the screen now shows.
    void Shown();
    // The next frame must be drawn whole (the screen's pixels are not known).
    void ForgetShown() { _hasShown = false; }

    // Rectangles that do not overlap and hold every pixel that changed, whole pixels each; empty when nothing
    // changed. False when the change is too spread out to be worth drawing in parts, or nothing is on screen yet.
    bool Damaged(std::vector<Rect>& rects, const Rect& screen) const;

    // Beyond this share of the screen, drawing it all at once is as quick.
    static constexpr float kMostOfTheScreen = 0.6f;
    // Each damaged rectangle costs a pass of the calls over it, so close ones are joined.
    static constexpr std::size_t kMostRects = 24;

private:
    struct Call {
        std::uint64_t what;
        Rect bounds;
        bool wholeOnly = false;
        bool operator==(const Call&) const = default;
    };

    void Unshared(std::vector<Rect>& rects) const;
    // Grows the rectangles until every call drawn only whole lies either wholly within one or outside them all.
    void TakeInWholeOnlyCalls(std::vector<Rect>& rects, const Rect& screen) const;

    std::vector<Call> _recorded;
    std::vector<Call> _shown;
    bool _hasShown = false;
};

}  // namespace tenfold
