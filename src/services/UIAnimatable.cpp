/*
 * Plays a panel's open and close motions as sequences of scale and fade, each first killing the
 * one still running on the target.
 */
#include "services/UIAnimatable.h"

namespace tenfold {

void UIAnimatable::Open(std::function<void()> done) {
    _tweens.Kill(&_target);
    _target.SetLocalScale({kClosedScale, kClosedScale});
    _target.EnsureGroup().alpha = 0.0f;
    auto sequence = _tweens.NewSequence();
    auto grow = _tweens.Scale(_target, 1.0f, kOpenDuration);
    grow->SetEase(Ease::OutBack);
    sequence->Append(grow);
    // The fade ends at 0.168 s, well before the 0.28 s growth.
    sequence->Join(_tweens.Fade(_target, 1.0f, kOpenDuration * 0.6f));
    // The id lets Kill(&_target) find the sequence.
    sequence->SetId(&_target);
    if (done) {
        sequence->OnComplete(std::move(done));
    }
}

void UIAnimatable::Close(std::function<void()> done) {
    _tweens.Kill(&_target);
    auto sequence = _tweens.NewSequence();
    auto fade = _tweens.Fade(_target, 0.0f, kCloseDuration);
    fade->SetEase(Ease::Linear);
    sequence->Append(_tweens.Scale(_target, kClosedScale, kCloseDuration));
    sequence->Join(fade);
    sequence->SetId(&_target);
    if (done) {
        sequence->OnComplete(std::move(done));
    }
}

}  // namespace tenfold
