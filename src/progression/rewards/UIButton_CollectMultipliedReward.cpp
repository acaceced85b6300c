/*
 * Turns one click into a chain of advert, multiplied grant, staged flights and closing callbacks.
 * OnClick asks for the advert, and its rewarded callback calls CollectDouble, which starts a
 * routine for each animated slot and grants the others on the spot. They all tick off their slot
 * in one shared RewardCollectionRun, which tells a waiting routine that its turn has come and
 * FinishWhenAllCollected that the run is over. Two guards follow each other against repeated
 * claims: _waitingForAd until the advert answers, then the running _finish routine.
 */
#include "progression/rewards/UIButton_CollectMultipliedReward.h"

#include "progression/ResourceRewardGrant.h"
#include "progression/UI_RewardCollectionBase.h"

namespace tenfold {

UIButton_CollectMultipliedReward::UIButton_CollectMultipliedReward(Refs refs) : _refs(std::move(refs)) {
    _clickListener = _refs.button.onClick.AddListener([this] { OnClick(); });
}

UIButton_CollectMultipliedReward::~UIButton_CollectMultipliedReward() {
    _refs.button.onClick.RemoveListener(_clickListener);
    // The routines are member coroutines that read this object's members after their waits, so
    // none may outlive the button.
    for (const RoutineHandle handle : _routines) {
        _refs.routines.Kill(handle);
    }
    _refs.routines.Kill(_finish);
}

bool UIButton_CollectMultipliedReward::IsCollecting() const { return _refs.routines.IsRunning(_finish); }

int UIButton_CollectMultipliedReward::Multiplier() const {
    // Read when the grant starts, not at the click, so a variable that changes during the advert
    // still counts.
    return _refs.multiplierVariable ? _refs.multiplierVariable->Value() : _refs.multiplier;
}

void UIButton_CollectMultipliedReward::ShowCollectButtons(bool shown) {
    for (Node* button : _refs.collectButtons) {
        button->SetActive(shown);
    }
}

void UIButton_CollectMultipliedReward::OnClick() {
    if (_waitingForAd || IsCollecting()) {
        return;
    }
    for (UI_ResourceReward* slot : _refs.slots.resources) {
        // Any multiplier from an earlier claim is dropped before the advert. The new one is
        // applied only in CollectDouble, so a refused advert leaves the slots at their plain
        // amounts.
        if (slot->ResourceItem()) {
            slot->ResourceItem()->ResetMultiplier();
            slot->UpdateView();
        }
    }
    for (UI_ThemeReward* slot : _refs.slots.themes) {
        slot->UnlockTheme();
    }
    // Set before the call: if the advert service answers from inside ShowRewarded, setting it
    // afterwards would leave the button blocked for good.
    _waitingForAd = true;
    _refs.ads.ShowRewarded(_refs.placement, {
                                                .onRewarded =
                                                    [this] {
                                                        _waitingForAd = false;
                                                        ShowCollectButtons(false);
                                                        CollectDouble();
                                                    },
                                                .onNotRewarded =
                                                    [this] {
                                                        _waitingForAd = false;
                                                        ShowCollectButtons(true);
                                                    },
                                                .onNotLoaded =
                                                    [this] {
                                                        _waitingForAd = false;
                                                        ShowCollectButtons(true);
                                                    },
                                            });
}

void UIButton_CollectMultipliedReward::CollectDouble() {
    if (IsCollecting()) {
        return;
    }
    for (const RoutineHandle handle : _routines) {
        _refs.routines.Kill(handle);
    }
    _routines.clear();
    const auto& slots = _refs.slots.resources;
    auto run = std::make_shared<RewardCollectionRun>();
    run->collected.assign(slots.size(), false);
    const int multiplier = Multiplier();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::shared_ptr<ResourceReward> reward = slots[i]->ResourceItem();
        if (!reward || !reward->resourceItem) {
            // An empty slot counts as collected from the start, otherwise the later slots and the
            // finish routine would wait for it forever.
            run->collected[i] = true;
            continue;
        }
        reward->ApplyMultiplier(multiplier);
        slots[i]->UpdateView();
        if (reward->rewardCollectionBase) {
            _routines.push_back(_refs.routines.Start(CollectInTurn(run, i, reward, slots[i]->Position())));
        } else {
            _refs.reportSourceEvent(*reward);
            run->collected[i] = true;
            ResourceRewardGrant::GrantAtOnce(*reward, _refs.starsManager);
        }
    }
    InvokeAll(_onWaitForRewards);
    _finish = _refs.routines.Start(FinishWhenAllCollected(run));
}

Routine UIButton_CollectMultipliedReward::CollectInTurn(std::shared_ptr<RewardCollectionRun> run, std::size_t slot,
                                                        std::shared_ptr<ResourceReward> reward, Vector2 from) {
    // Slots fly in index order. With slot 0 empty, 1 animated, 2 without animation and 3 animated,
    // the flags start as true, false, true, false once the loop is through, so slot 3 waits for
    // slot 1 alone.
    while (!run->AllCollectedBefore(slot)) {
        co_await NextFrame{};
    }
    co_await WaitSeconds{kStepDelay};
    ResourceSourceReport report = _refs.reportSourceEvent;
    // Captures copies and no `this`, so the end of a flight can still be reported and ticked off
    // after the button is gone.
    auto done = [run, slot, reward, report] {
        report(*reward);
        run->collected[slot] = true;
    };
    if (reward->resourceItem->IsHardCurrency()) {
        auto grant = std::make_shared<ResourceRewardGrant>(*reward);
        reward->rewardCollectionBase->OnCollected(from, done,
                                                  [grant, reward](float progress) { grant->OnProgress(progress); });
    } else {
        // Only the coins count up as they fly; anything else is there before the flight ends.
        ResourceRewardGrant::GrantAtOnce(*reward, _refs.starsManager);
        reward->rewardCollectionBase->OnCollected(from, done, {});
    }
}

Routine UIButton_CollectMultipliedReward::FinishWhenAllCollected(std::shared_ptr<RewardCollectionRun> run) {
    while (!run->AllCollected()) {
        co_await NextFrame{};
    }
    // _finish still runs during this pause, so IsCollecting stays true and a new claim is refused
    // until the pause is over.
    co_await WaitSeconds{kStepDelay};
    InvokeAll(_onAllRewardsCollected);
}

}  // namespace tenfold
