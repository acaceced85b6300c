/*
 * Gives each item a start time and, on every render, turns the sequence's loop time into each
 * tween's own time. The length grows as items are added and serves as the duration of one loop.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace tenfold {

Sequence::Sequence() { SetEase(Ease::Linear); }

// The tween's full duration is read once here, so set its delay and loops before adding it.
// Appending 1 s and 2 s, then joining 3 s, gives starts 0, 1, 1 and a length of 4.
void Sequence::Add(float start, std::shared_ptr<Tween> tween) {
    if (!tween) {
        return;
    }
    tween->MarkNested();
    _lastStart = start;
    _length = std::max(_length, start + tween->FullDuration());
    _items.push_back(Item{start, std::move(tween), {}});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Add(_length, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Add(_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    Add(std::max(0.0f, time), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _length += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    const float shift = std::max(0.0f, seconds);
    for (auto& item : _items) {
        item.start += shift;
    }
    _length += shift;
    // Keeps a following Join aligned with the item that has just moved.
    _lastStart += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(_length, std::move(callback)); }

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    _items.push_back(Item{std::max(0.0f, time), nullptr, std::move(callback)});
    _length = std::max(_length, time);
    return *this;
}

void Sequence::Render(float loopTime, bool withCallbacks) {
    const float previous = _lastTime;
    _lastTime = loopTime;
    // Items are visited in the order they were added, so a later tween of the same value wins.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = _items[i];
        if (item.tween) {
            // A tween whose start is still ahead is left alone, but one already under way also
            // gets earlier times when the timeline runs backwards.
            if (loopTime >= item.start || item.tween->Elapsed() > 0.0f) {
                item.tween->GotoTime(loopTime - item.start, withCallbacks);
            }
            continue;
        }
        // A move from 0.4 to 0.6 runs a callback at 0.5 once. The initial -1 lets one at time 0
        // run too.
        const bool passed = item.start <= loopTime && (item.start > previous || (previous < 0 && item.start == 0));
        if (passed && withCallbacks && item.callback) {
            // The copy stays valid if the callback adds items and the vector reallocates.
            auto callback = item.callback;
            callback();
        }
    }
}

}  // namespace tenfold
