/*
 * Draws the ring at once on activation, then animates it whenever the new-level flag notifies.
 * Plain XP changes are not listened to, so the flag's notification is what refreshes the count.
 * Deactivation ends both the subscription and a running tween.
 */
#include "progression/xp/XpProgressViewCircled.h"

#include "services/LocalizationSystem.h"

namespace tenfold {

void XpProgressViewCircled::Activated() {
    _subscription = _refs.xpManager.NewLevelReachedVariable().Subscribe([this] { OnNewLevelFlagChanged(); });
    if (_refs.xpManager.IsNewLevelReached()) {
        _refs.textView.SetActive(false);
        _refs.fillView.SetFillAmount(0.0f);
        ShowCount(0, _refs.xpManager.LevelTargetXp());
        return;
    }
    _refs.textView.SetActive(true);
    _refs.fillView.SetFillAmount(LevelFill());
    ShowCount(_refs.xpManager.CurrentXp(), _refs.xpManager.LevelTargetXp());
}

void XpProgressViewCircled::Deactivated() {
    _subscription.Reset();
    // The tween's callbacks capture this view, so it must be stopped before the view goes; the
    // destructor comes through here too.
    if (_fillTween) {
        _fillTween->Kill();
        _fillTween.reset();
    }
}

float XpProgressViewCircled::LevelFill() const {
    // With limits 0.1 and 0.9, a quarter of a level gives 0.1 + 0.8 * 0.25 = 0.3.
    return _refs.minFillValue + (_refs.maxFillValue - _refs.minFillValue) * _refs.xpManager.Completion();
}

void XpProgressViewCircled::ShowCount(int xp, int target) {
    _refs.textView.SetText(FormatText("{0}/{1}", {std::to_string(xp), std::to_string(target)}));
}

void XpProgressViewCircled::OnNewLevelFlagChanged() {
    _refs.textView.SetActive(true);
    if (_refs.xpManager.IsNewLevelReached()) {
        // The finished level's target serves as both numbers, so 100 reads "100/100".
        const int finished = _refs.xpManager.PreviousTargetXp();
        ShowCount(finished, finished);
        AnimateFill(1.0f);
        return;
    }
    ShowCount(_refs.xpManager.CurrentXp(), _refs.xpManager.LevelTargetXp());
    AnimateFill(LevelFill());
}

// Starts from the fill on screen, so replacing a running tween causes no jump.
void XpProgressViewCircled::AnimateFill(float to) {
    if (_fillTween) {
        _fillTween->Kill();
    }
    _fillTween = _refs.tweens.To<float>([this] { return _refs.fillView.FillAmount(); },
                                        [this](const float& amount) { _refs.fillView.SetFillAmount(amount); }, to,
                                        FillDuration);
}

}  // namespace tenfold
