/*
 * Lays the day's chests along a bar and, when a slot is collected, fills the bar to the new share
 * and sends the next chest off to be opened. Activate draws the current state and then subscribes
 * to collections and claims; Deactivate drops both and stops RewardRoutine. The routine hides the
 * chest it has sent off, and ReloadChests, run on a claim, brings it back as opened.
 */
#include "progression/goals/UI_DailyGoalsChestsProgress.h"

namespace tenfold {
namespace {

constexpr float kBarHeight = 40.0f;
const Color kTrackColor = Color{0, 0, 0, 0.15f};
const Color kFillColor = Color::FromRgb(0xF5B82E);

}  // namespace

UI_DailyGoalsChestsProgress::UI_DailyGoalsChestsProgress(const Refs& refs) : _refs(refs) {
    auto& root = refs.parent.AddChild<UINode>("UI_DailyGoalsChestsProgress");
    root.SetSizeDelta(kSize);
    _root = &root;
    auto& track = root.AddChild<Image>("Bar");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The bar ends half a chest before the right edge, so the last chest, centred on the bar's
    // end, finishes flush with the root.
    track.SetOffsetMin({kChestSize / 4, -kBarHeight / 2});
    track.SetOffsetMax({-kChestSize / 2, kBarHeight / 2});
    track.SetColor(kTrackColor);
    _fill = &track.AddChild<Image>("Fill");
    _fill->Stretch();
    _fill->SetType(ImageType::Filled);
    _fill->SetFillMethod(FillMethod::Horizontal);
    _fill->SetColor(kFillColor);
    const int slots = refs.goalsManager.TotalGoalsCount();
    for (int i = 0; i < slots; ++i) {
        auto& chest = track.AddChild<Image>("Chest" + std::to_string(i));
        // With three slots the chests stand at 1/3, 2/3 and the end, so the fill reaches chest i
        // when i + 1 slots are collected.
        chest.SetAnchor({Share(i + 1), 0.5f});
        chest.SetSizeDelta({kChestSize, kChestSize});
        _chests.push_back(&chest);
    }
}

UI_DailyGoalsChestsProgress::~UI_DailyGoalsChestsProgress() { Deactivate(); }

float UI_DailyGoalsChestsProgress::Share(int collected) const {
    const int slots = _refs.goalsManager.TotalGoalsCount();
    // Without slots the share is 0, which avoids a division by zero.
    return slots > 0 ? static_cast<float>(collected) / static_cast<float>(slots) : 0.0f;
}

void UI_DailyGoalsChestsProgress::Activate() {
    Deactivate();
    _fill->SetFillAmount(Share(_refs.goalsManager.CollectedCount()));
    ReloadChests();
    _subscriptions.push_back(_refs.goalsManager.SubscribeToCollected([this] { OnCollectedChanged(); }));
    _subscriptions.push_back(_refs.onChestClaimedEvent.Subscribe([this] { ReloadChests(); }));
}

void UI_DailyGoalsChestsProgress::Deactivate() {
    _subscriptions.clear();
    _refs.routines.Kill(_reward);
    _refs.tweens.Kill(_fill);
}

// A chest already opened today shows opened.
void UI_DailyGoalsChestsProgress::ReloadChests() {
    const int collected = _refs.goalsManager.CollectedCount();
    for (int i = 0; i < static_cast<int>(_chests.size()); ++i) {
        const bool opened = i < collected;
        const Sprite& sprite = _refs.art.Chest(i, opened);
        _chests[i]->SetActive(true);
        _chests[i]->SetSprite(sprite);
        _chests[i]->SetColor(sprite.IsValid() ? Color::White() : DailyGoalsArt::MetalColor(i));
        // Without a picture, opened and closed chests have the same metal colour, and half alpha
        // tells them apart. It is set after SetColor, since a colour carries its own alpha.
        _chests[i]->SetAlpha(opened && !sprite.IsValid() ? 0.5f : 1.0f);
    }
}

void UI_DailyGoalsChestsProgress::OnCollectedChanged() {
    // With nothing collected the chest id would be -1, before the first chest.
    if (_refs.goalsManager.CollectedCount() == 0) {
        return;
    }
    _refs.routines.Kill(_reward);
    _reward = _refs.routines.Start(RewardRoutine());
}

// Chest k - 1 opens when the k-th slot has been shown: chests go in the order slots were shown, not slot order.
Routine UI_DailyGoalsChestsProgress::RewardRoutine() {
    co_await NextFrame{};
    co_await NextFrame{};
    // Read after the two frames, so it is the count at this moment. With 2 of 3 collected, chest 1
    // opens and the bar fills to 2/3.
    const int collected = _refs.goalsManager.CollectedCount();
    const int chestId = collected - 1;
    _refs.tweens.Kill(_fill);
    _refs.tweens
        .To<float>([this] { return _fill->FillAmount(); }, [this](const float& amount) { _fill->SetFillAmount(amount); },
                   Share(collected), kBarDuration)
        ->SetId(_fill);
    co_await WaitSeconds{kDelayBeforeChest};
    // The position is taken while the chest still stands on the bar; an id beyond the chests built
    // uses the middle of the view's root instead.
    const Vector2 position = chestId < static_cast<int>(_chests.size()) ? _chests[chestId]->WorldPosition()
                                                                         : _root->WorldPosition();
    // GiveReward runs while the arguments are being built, so the reward is given before the
    // event's listeners hear of the chest.
    _refs.onDailyGoalChestRewardsEvent.Invoke(chestId, position, ResourceRewards{_refs.goalsManager.GiveReward(chestId)});
    if (chestId < static_cast<int>(_chests.size())) {
        _chests[chestId]->SetActive(false);
    }
    // Leaves a frame for the chest popup to come on top, as the condition below would otherwise
    // hold at once. Nothing follows these waits: they keep the routine running until the popup has
    // gone.
    co_await NextFrame{};
    co_await WaitUntil{[this] { return !_refs.isChestPopupOnTop(); }};
    co_await WaitSeconds{kAfterChest};
}

}  // namespace tenfold
