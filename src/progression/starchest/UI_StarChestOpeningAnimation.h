#pragma once

#include "engine/AudioData.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/tween/Animator.h"
#include "framework/Variables.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The chest opening in its popup: the chest jumps in, shakes and throws its lid open over a turning glow while the
// rewards grow out of it; then the buttons come. With the advert offer switched on and a player level at least
// its unlock level, they are a claim paid by an advert and a give-up; otherwise a plain claim.
class UI_StarChestOpeningAnimation : public UIBehaviour_Component {
public:
    struct Refs {
        TweenManager& tweens;
        RoutineRunner& routines;
        Image& chestClosed;
        Image& chestOpen;
        Image& glow;
        UINode& rewards;
        UINode& claimButton;
        UINode& claimWithAdButton;
        UINode& giveUpButton;
        BoolVariable& adForRewardsActiveConfig;
        IntVariable& adForRewardsUnlockLevelConfig;
        IntVariable& currentLevel;
        AudioData& openChestSound;
    };

    UI_StarChestOpeningAnimation(UIBehaviour& owner, const Refs& refs);
    ~UI_StarChestOpeningAnimation() override;

    // The chest has been given: play its opening.
    void OnChestRewards();
    void Deactivated() override;

    bool AreButtonsShown() const;
    void HideButtons();
    const std::string& AnimationState() const { return _animator.CurrentState(); }

    static constexpr const char* kOpeningClip = "ChestAnimation";
    static constexpr const char* kEmptyClip = "Empty";
    // The sound comes with the lid.
    static constexpr float kOpenChestSoundDelay = 0.85f;
    static constexpr float kJumpDuration = 0.35f;
    static constexpr float kShakeDuration = 0.5f;
    static constexpr float kRewardsDuration = 0.4f;
    static constexpr float kGlowTurnDegrees = -90.0f;
    // As long as the popup takes to fade out, so the chest is put back only once out of sight.
    static constexpr float kResetDelay = 0.2f;

private:
    void AddClips();
    std::shared_ptr<Tween> OpeningClip(TweenManager& tweens);
    std::shared_ptr<Tween> EmptyClip(TweenManager& tweens);
    void ShowButtons();
    void StopRoutines();

    Refs _refs;
    Animator _animator;
    RoutineHandle _start;
    RoutineHandle _reset;
};

}  // namespace tenfold
