/*
 * Shows one chest opening and pays what it holds. An event supplies the chest number, start
 * position and rewards; activation plays the animation, whose end starts a routine that shows the
 * amount, pays and closes the popup. Closing early takes another path that pays at once. Two flags
 * keep these paths apart: `_collected` says the payment has been taken on, and `_claimed` lets the
 * claim event go out once per opening.
 */
#include "progression/goals/Popup_DailyGoalChestOpening.h"

#include "progression/ResourceRewardGrant.h"
#include "progression/UI_RewardCollectionBase.h"
#include "progression/goals/ChestType.h"

namespace tenfold {
namespace {

constexpr Vector2 kChestSize{520, 520};
const Color kFaderColor = Color{0, 0, 0, 0.72f};
const Color kRewardColor = Color::FromRgb(0xFFD84A);

void AwardAtOnce(const ResourceReward& reward) {
    // Awarded first, so the event reports the balance read after the award.
    reward.resourceItem->Award(reward.TotalAmount(), reward.source);
    reward.resourceItem->SendSourceEvent(reward.resourceItem->Value(), reward.TotalAmount(), reward.source);
}

}  // namespace

Popup_DailyGoalChestOpening::Popup_DailyGoalChestOpening(const Refs& refs)
    : Popup(refs.popup, "Popup_DailyGoalChestOpening"), _refs(refs) {
    auto& fader = RootNode().AddChild<Image>("Fader");
    fader.Stretch();
    fader.SetColor(kFaderColor);
    fader.SetRaycastTarget(true);
    SetFader(fader);
    auto& content = RootNode().AddChild<UINode>("Content");
    content.Stretch();

    _title = &content.AddChild<Text>(refs.fonts, "Title");
    _title->Place({0.5f, 0.5f}, {0, 500}, {900, 130});
    _title->SetFontSize(84);
    _title->SetFace(FontFace::SansBold);
    _title->SetShadow(Color{0, 0, 0, 0.5f}, {0, -5});

    _chest = &content.AddChild<Image>("UI_DailyGoalChestOpeningAnimation");
    _chest->SetSizeDelta(kChestSize);
    _chest->SetAnchoredPosition(UI_DailyGoalChestOpeningAnimation::kRestingPosition);

    _rewardSlot = &content.AddChild<UINode>("RewardSlot");
    _rewardSlot->Place({0.5f, 0.5f}, {0, -240}, {700, 160});
    _coinIcon = &_rewardSlot->AddChild<Image>("Icon");
    _coinIcon->Place({0.5f, 0.5f}, {-170, 0}, {120, 120});
    _coinIcon->SetColor(kRewardColor);
    _rewardText = &_rewardSlot->AddChild<Text>(refs.fonts, "Amount");
    _rewardText->Place({0.5f, 0.5f}, {80, 0}, {420, 150});
    _rewardText->SetFontSize(110);
    _rewardText->SetFace(FontFace::SansBold);
    _rewardText->SetColor(kRewardColor);
    _rewardText->SetShadow(Color{0, 0, 0, 0.5f}, {0, -5});

    _animation = std::make_unique<UI_DailyGoalChestOpeningAnimation>(UI_DailyGoalChestOpeningAnimation::Refs{
        .chestImage = *_chest,
        .art = refs.art,
        .tweens = refs.popup.tweens,
        .routines = refs.routines,
        .playOpenSound = refs.playOpenSound,
    });
    // The chest pays by itself once open; until then there is nothing to close.
    SetClosesOnBackKey(false);
    SetFadeDurations(Popup::kFadeInDuration, Popup::kFadeOutDuration);
}

Popup_DailyGoalChestOpening::~Popup_DailyGoalChestOpening() {
    // Disabled here because a base class destructor can no longer reach this class's overrides.
    Disable();
    _refs.routines.Kill(_collect);
    _animation.reset();
}

void Popup_DailyGoalChestOpening::OnEnabled() {
    _rewardsSubscription = _refs.onDailyGoalChestRewardsEvent.Subscribe(
        [this](int chestId, Vector2 position, const ResourceRewards& rewards) { OnChestRewards(chestId, position, rewards); });
}

void Popup_DailyGoalChestOpening::OnDisabled() { _rewardsSubscription.Reset(); }

void Popup_DailyGoalChestOpening::OnChestRewards(int chestId, Vector2 position, const ResourceRewards& rewards) {
    // The values are captured by copy and stored only when Open runs the setup, so they do not
    // depend on the event's arguments staying alive.
    Open([this, chestId, position, rewards] {
        _chestId = chestId;
        _startPosition = position;
        _rewards = rewards;
    });
}

void Popup_DailyGoalChestOpening::ActivateContent() {
    _collected = false;
    _claimed = false;
    // Titles stop at golden while reward sources keep the number: chest 4 is titled with
    // "chest_golden" but its source is "daily_goals_4_chest".
    _title->SetText(_refs.localization.Localize("chest_" + ChestTypeName(std::min(_chestId, 2)), TextCase::Upper));
    ShowRewards();
    _rewardSlot->SetActive(false);
    _animation->Play(
        _chestId, _startPosition,
        [this] {
            _rewardSlot->SetActive(true);
            _rewardSlot->SetLocalScale({0, 0});
            // The slot itself serves as the tween's id, which lets DeactivateContent kill the
            // growth midway.
            Tweens().Scale(*_rewardSlot, 1.0f, 0.3f)->SetEase(Ease::OutBack).SetId(_rewardSlot);
        },
        [this] { Collect(); });
}

// The routine is killed before `_collected` is read, so it cannot pay after the decision here. The
// final Claim covers a close while coins are still flying; after PayAtOnce or a finished routine
// it does nothing.
void Popup_DailyGoalChestOpening::DeactivateContent() {
    _animation->Stop();
    Tweens().Kill(_rewardSlot);
    // A chest closed before it paid still pays: its slot is already shown as collected.
    _refs.routines.Kill(_collect);
    if (!_collected) {
        PayAtOnce();
    }
    Claim();
}

void Popup_DailyGoalChestOpening::PayAtOnce() {
    for (const auto& reward : _rewards) {
        if (reward && reward->resourceItem != nullptr) {
            AwardAtOnce(*reward);
        }
    }
    // Set so that a later deactivation does not pay these rewards again.
    _collected = true;
    Claim();
}

void Popup_DailyGoalChestOpening::Claim() {
    if (!_claimed) {
        _claimed = true;
        _refs.onChestClaimedEvent.Invoke();
    }
}

void Popup_DailyGoalChestOpening::ShowRewards() {
    int coins = 0;
    for (const auto& reward : _rewards) {
        // An empty entry counts as nothing, and amounts are added up whatever their resource: 100
        // and 50 show as "+150".
        coins += reward ? reward->TotalAmount() : 0;
    }
    _rewardText->SetText("+" + std::to_string(coins));
    _coinIcon->SetSprite(_refs.art.coin);
    // White leaves the picture's own colours alone; without a picture the image is a gold block.
    _coinIcon->SetColor(_refs.art.coin.IsValid() ? Color::White() : kRewardColor);
}

void Popup_DailyGoalChestOpening::Collect() {
    // Replacing a running routine keeps two of them from paying the same chest.
    _refs.routines.Kill(_collect);
    _collect = _refs.routines.Start(CollectRoutine());
}

// As a plain collect: a reward with a collection animation counts up while it flies and reports its source when
// it has arrived; one without is added at once.
Routine Popup_DailyGoalChestOpening::CollectRoutine() {
    co_await WaitSeconds{kRewardShowTime};
    const ResourceRewards rewards = _rewards;
    // From here the routine owns the payment and an early close no longer pays. Nothing is awaited
    // between this line and the end of the second loop, so every reward is either launched or
    // awarded before the routine can be stopped.
    _collected = true;
    _flightsLeft = 0;
    std::vector<std::shared_ptr<ResourceRewardGrant>> grants;
    for (const auto& reward : rewards) {
        if (!reward || reward->resourceItem == nullptr || reward->rewardCollectionBase == nullptr) {
            continue;
        }
        auto grant = std::make_shared<ResourceRewardGrant>(*reward);
        grants.push_back(grant);
        // Counted before the flight starts, so an arrival reported straight away still brings the
        // count back to zero.
        ++_flightsLeft;
        reward->rewardCollectionBase->OnCollected(
            _rewardSlot->WorldPosition(),
            [this, reward] {
                --_flightsLeft;
                reward->resourceItem->SendSourceEvent(reward->resourceItem->Value(), reward->TotalAmount(),
                                                      reward->source);
            },
            [grant](float progress) { grant->OnProgress(progress); });
    }
    // Rewards without an animation are added here and are not part of the flight count. If all are
    // like this, the wait below ends at once and the popup closes about 1.05 seconds after
    // collecting began, 0.8 before paying and 0.25 after.
    for (const auto& reward : rewards) {
        if (reward && reward->resourceItem != nullptr && reward->rewardCollectionBase == nullptr) {
            AwardAtOnce(*reward);
        }
    }
    // Only `this` is captured in what is waited on: a copied capture in a temporary awaited by a coroutine is
    // destroyed twice by this compiler.
    co_await WaitUntil{[this] { return _flightsLeft <= 0; }};
    co_await WaitSeconds{kCollectDelay};
    // Claimed before closing, so the claim in DeactivateContent finds it done.
    Claim();
    Close();
}

}  // namespace tenfold
