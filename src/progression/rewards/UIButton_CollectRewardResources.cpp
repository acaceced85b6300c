/*
 * Grants resources and themes in two waves, directly or after an advert. Collect lists every slot
 * in one RewardCollectionRun, resources first and themes behind them, then starts a routine for
 * each animated reward and grants the rest at once. The animated resources set off together after
 * a short delay, and the animated themes wait until all resources have arrived.
 * FinishWhenAllCollected watches the same flags, and its handle doubles as the sign that a
 * collection is running.
 */
#include "progression/rewards/UIButton_CollectRewardResources.h"

#include "progression/ResourceRewardGrant.h"
#include "progression/UI_RewardCollectionBase.h"
#include "progression/rewards/UI_RewardThemesCollection.h"

namespace tenfold {

UIButton_CollectRewardResources::UIButton_CollectRewardResources(Refs refs) : _refs(std::move(refs)) {
    _clickListener = _refs.button.onClick.AddListener([this] { OnClick(); });
}

UIButton_CollectRewardResources::~UIButton_CollectRewardResources() {
    _refs.button.onClick.RemoveListener(_clickListener);
    // Pending routines use this object's members when they resume, so they have to be stopped
    // before it goes.
    for (const RoutineHandle handle : _routines) {
        _refs.routines.Kill(handle);
    }
    _refs.routines.Kill(_finish);
}

bool UIButton_CollectRewardResources::IsCollecting() const { return _refs.routines.IsRunning(_finish); }

void UIButton_CollectRewardResources::OnClick() {
    if (!_refs.shouldWatchAds) {
        Collect();
        return;
    }
    // Only the rewarded answer leads to Collect; with the other two nothing is granted and the
    // button can simply be clicked again.
    _refs.ads.ShowRewarded(_refs.placement, {.onRewarded = [this] { Collect(); }, .onNotRewarded = {}, .onNotLoaded = {}});
}

void UIButton_CollectRewardResources::Collect() {
    if (IsCollecting()) {
        return;
    }
    // The previous run is over by now, so these are leftover handles; clearing them keeps the list
    // to the routines of the current run.
    for (const RoutineHandle handle : _routines) {
        _refs.routines.Kill(handle);
    }
    _routines.clear();
    const auto& resources = _refs.slots.resources;
    const auto& themes = _refs.slots.themes;
    auto run = std::make_shared<RewardCollectionRun>();
    for (const UI_ResourceReward* slot : resources) {
        // Slots without a reward start out as collected, so nothing waits for them. The list is
        // filled completely before the first routine starts, because the routines look up other
        // slots' flags in it.
        run->collected.push_back(!slot->ResourceItem() || !slot->ResourceItem()->resourceItem);
    }
    for (const UI_ThemeReward* slot : themes) {
        run->collected.push_back(!slot->Reward().has_value());
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        if (run->collected[i]) {
            continue;
        }
        const std::shared_ptr<ResourceReward> reward = resources[i]->ResourceItem();
        if (reward->rewardCollectionBase) {
            _routines.push_back(_refs.routines.Start(CollectResourceLater(run, i, reward, resources[i]->Position())));
        } else {
            _refs.reportSourceEvent(*reward);
            run->collected[i] = true;
            ResourceRewardGrant::GrantAtOnce(*reward, _refs.starsManager);
        }
    }
    for (std::size_t t = 0; t < themes.size(); ++t) {
        // Themes follow the resources in the flags: with 2 resources and 2 themes, the themes use
        // flags 2 and 3.
        const std::size_t slot = resources.size() + t;
        if (run->collected[slot]) {
            continue;
        }
        if (themes[t]->Reward()->rewardCollectionBase) {
            _routines.push_back(
                _refs.routines.Start(CollectThemeWhenResourcesArrived(run, slot, resources.size(), themes[t])));
        } else {
            themes[t]->UnlockTheme();
            run->collected[slot] = true;
        }
    }
    InvokeAll(_onWaitForRewards);
    _finish = _refs.routines.Start(FinishWhenAllCollected(run));
}

Routine UIButton_CollectRewardResources::CollectResourceLater(std::shared_ptr<RewardCollectionRun> run,
                                                              std::size_t slot,
                                                              std::shared_ptr<ResourceReward> reward, Vector2 from) {
    co_await WaitSeconds{kStepDelay};
    // The callbacks share ownership of the grant and the reward, because the flight goes on after
    // this coroutine has ended. The grant is paid out in steps as progress comes in.
    auto grant = std::make_shared<ResourceRewardGrant>(*reward);
    ResourceSourceReport report = _refs.reportSourceEvent;
    reward->rewardCollectionBase->OnCollected(
        from,
        [run, slot, reward, report] {
            report(*reward);
            run->collected[slot] = true;
        },
        [grant, reward](float progress) { grant->OnProgress(progress); });
}

Routine UIButton_CollectRewardResources::CollectThemeWhenResourcesArrived(std::shared_ptr<RewardCollectionRun> run,
                                                                          std::size_t slot, std::size_t resourceCount,
                                                                          UI_ThemeReward* theme) {
    // Compares against the number of resources, not this theme's own index, so themes wait for
    // every resource but not for each other.
    while (!run->AllCollectedBefore(resourceCount)) {
        co_await NextFrame{};
    }
    co_await WaitSeconds{kStepDelay};
    // The slot is read again after the wait, so it must still exist and hold its reward. The theme
    // is unlocked only when its flight ends.
    theme->Reward()->rewardCollectionBase->OnCollected(theme->Icon(), theme->Reward()->themeCategory, theme->Id(),
                                                       [run, slot, theme] {
                                                           theme->UnlockTheme();
                                                           run->collected[slot] = true;
                                                       });
}

Routine UIButton_CollectRewardResources::FinishWhenAllCollected(std::shared_ptr<RewardCollectionRun> run) {
    while (!run->AllCollected()) {
        co_await NextFrame{};
    }
    co_await WaitSeconds{kStepDelay};
    InvokeAll(_onAllRewardsCollected);
}

}  // namespace tenfold
