/*
 * Schedules one delayed pop-in for each filled slot, and clears what is left of a run before the
 * next one, on deactivation and on destruction.
 */
#include "progression/rewards/UI_RewardsAnimation.h"

namespace tenfold {

void UI_RewardsAnimation::Activated() {
    Stop();
    float delay = _refs.startRewardDelay;
    for (UI_ResourceReward* slot : _refs.slots) {
        UINode& root = slot->Root();
        root.SetActive(slot->ResourceItem() != nullptr);
        if (!slot->ResourceItem()) {
            continue;
        }
        root.SetLocalScale({0, 0});
        _appearances.push_back(_refs.routines.CallAfter(delay, [this, &root] {
            _refs.tweens.Scale(root, 1.0f, _refs.scaleDuration)->SetEase(Ease::OutBack);
            if (_refs.rewardAppearSFX) {
                _refs.rewardAppearSFX->Play();
            }
        }));
        // Only filled slots move the delay on: at the default timings, with the second of three
        // slots empty, the others start at 0.3 and 0.45 seconds.
        delay += _refs.delayBetweenRewards;
    }
}

void UI_RewardsAnimation::Stop() {
    for (const RoutineHandle handle : _appearances) {
        _refs.routines.Kill(handle);
    }
    _appearances.clear();
    for (UI_ResourceReward* slot : _refs.slots) {
        // The tween is killed before the scale is reset, or it would overwrite the full size.
        _refs.tweens.Kill(&slot->Root());
        slot->Root().SetLocalScale({1, 1});
    }
}

}  // namespace tenfold
