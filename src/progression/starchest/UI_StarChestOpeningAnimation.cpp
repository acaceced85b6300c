/*
 * Plays the chest's opening as two animator clips: an empty one that resets the scene and an
 * opening one that runs from there. Given rewards replay both in turn, and the buttons appear only
 * when the opening completes. Deactivation schedules a delayed reset; both delayed calls keep a
 * handle so that a new chest or the destructor can cancel them.
 */
#include "progression/starchest/UI_StarChestOpeningAnimation.h"

namespace tenfold {
namespace {

constexpr float kChestJumpScale = 0.55f;
constexpr float kChestShakeDegrees = 8.0f;
constexpr float kChestLidPunch = 0.18f;
constexpr float kChestGlowAlpha = 0.85f;

}  // namespace

UI_StarChestOpeningAnimation::UI_StarChestOpeningAnimation(UIBehaviour& owner, const Refs& refs)
    : UIBehaviour_Component(owner), _refs(refs), _animator(refs.tweens) {
    // The clips must be registered before the first one is played.
    AddClips();
    _animator.Play(kEmptyClip);
}

UI_StarChestOpeningAnimation::~UI_StarChestOpeningAnimation() {
    StopRoutines();
}

void UI_StarChestOpeningAnimation::AddClips() {
    _animator.AddClip(kOpeningClip, [this](TweenManager& tweens) { return OpeningClip(tweens); });
    _animator.AddClip(kEmptyClip, [this](TweenManager& tweens) { return EmptyClip(tweens); });
}

// Everything back where the opening starts from: the chest shut, no glow, the rewards and the buttons away.
std::shared_ptr<Tween> UI_StarChestOpeningAnimation::EmptyClip(TweenManager& tweens) {
    // Running tweens on these nodes are killed first, or they would overwrite the values set
    // below.
    for (Node* node : {static_cast<Node*>(&_refs.chestClosed), static_cast<Node*>(&_refs.chestOpen),
                       static_cast<Node*>(&_refs.glow), static_cast<Node*>(&_refs.rewards)}) {
        tweens.Kill(node);
    }
    _refs.chestClosed.SetActive(true);
    _refs.chestClosed.SetLocalScale({1, 1});
    _refs.chestClosed.SetLocalRotation(0.0f);
    _refs.chestOpen.SetActive(false);
    _refs.chestOpen.SetLocalScale({1, 1});
    _refs.glow.SetAlpha(0.0f);
    _refs.glow.SetLocalRotation(0.0f);
    _refs.rewards.SetLocalScale({0, 0});
    HideButtons();
    // The reset is done directly above, so the clip hands back a sequence with nothing in it.
    auto empty = tweens.NewSequence();
    return empty;
}

std::shared_ptr<Tween> UI_StarChestOpeningAnimation::OpeningClip(TweenManager& tweens) {
    // Called for its reset alone; the sequence it returns is not used.
    EmptyClip(tweens);
    _refs.chestClosed.SetLocalScale({kChestJumpScale, kChestJumpScale});
    auto opening = tweens.NewSequence();
    opening->Append(tweens.Scale(_refs.chestClosed, 1.0f, kJumpDuration));
    opening->Append(tweens.PunchRotation(_refs.chestClosed, kChestShakeDegrees, kShakeDuration, 10, 1.0f));
    // The two chest pictures are swapped between the shake and the lid's punch, so the open one
    // takes over from a chest that has come to rest.
    opening->AppendCallback([this] {
        _refs.chestClosed.SetActive(false);
        _refs.chestOpen.SetActive(true);
    });
    opening->Append(tweens.PunchScale(_refs.chestOpen, {kChestLidPunch, kChestLidPunch}, 0.3f, 6, 0.8f));
    opening->Join(tweens.Fade(_refs.glow, kChestGlowAlpha, 0.3f));
    opening->Join(tweens.Rotate(_refs.glow, kGlowTurnDegrees, kRewardsDuration + 0.3f));
    // Placed by absolute time: the rewards start growing 0.15 seconds after the shake, halfway
    // through the lid's 0.3 second punch. The glow turns for kRewardsDuration + 0.3 from the end
    // of the shake, so it outlasts them by 0.15 and decides when the buttons come.
    opening->Insert(kJumpDuration + kShakeDuration + 0.15f, tweens.Scale(_refs.rewards, 1.0f, kRewardsDuration));
    opening->OnComplete([this] { ShowButtons(); });
    return opening;
}

void UI_StarChestOpeningAnimation::OnChestRewards() {
    // Also cancels a reset left from the last deactivation, which would otherwise empty the scene
    // in the middle of this opening.
    StopRoutines();
    _refs.openChestSound.PlayDelayed(kOpenChestSoundDelay);
    _animator.Play(kEmptyClip);
    _start = _refs.routines.CallAfter(0.0f, [this] { _animator.Play(kOpeningClip); });
}

// A start still waiting is dropped, then the scene is emptied after kResetDelay rather than at
// once.
void UI_StarChestOpeningAnimation::Deactivated() {
    StopRoutines();
    _reset = _refs.routines.CallAfter(kResetDelay, [this] { _animator.Play(kEmptyClip); });
}

void UI_StarChestOpeningAnimation::StopRoutines() {
    _refs.routines.Kill(_start);
    _refs.routines.Kill(_reset);
}

bool UI_StarChestOpeningAnimation::AreButtonsShown() const {
    // The give-up button needs no check, as ShowButtons shows it only together with the ad button.
    return _refs.claimButton.ActiveSelf() || _refs.claimWithAdButton.ActiveSelf();
}

void UI_StarChestOpeningAnimation::ShowButtons() {
    // The unlock level itself counts: with it at 10, level 10 offers claiming with an ad or giving
    // up, while level 9 gets the plain claim button.
    const bool withAd = _refs.adForRewardsActiveConfig.Value() &&
                        _refs.currentLevel.Value() >= _refs.adForRewardsUnlockLevelConfig.Value();
    _refs.claimWithAdButton.SetActive(withAd);
    _refs.giveUpButton.SetActive(withAd);
    _refs.claimButton.SetActive(!withAd);
}

void UI_StarChestOpeningAnimation::HideButtons() {
    _refs.claimButton.SetActive(false);
    _refs.claimWithAdButton.SetActive(false);
    _refs.giveUpButton.SetActive(false);
}

}  // namespace tenfold
