/*
 * Plays a chest's opening as one coroutine, Run, on a single image that is reused for each chest.
 * Play stops a run in progress before starting the next. Stop kills both the coroutine and the
 * tweens, which carry the image as their id, so a stopped run does not reach its remaining
 * callbacks.
 */
#include "progression/goals/UI_DailyGoalChestOpeningAnimation.h"

namespace tenfold {

void UI_DailyGoalChestOpeningAnimation::Play(int chestId, Vector2 worldPosition, std::function<void()> onOpened,
                                             std::function<void()> onFinished) {
    Stop();
    _routine = _refs.routines.Start(Run(chestId, worldPosition, std::move(onOpened), std::move(onFinished)));
}

void UI_DailyGoalChestOpeningAnimation::Stop() {
    _refs.routines.Kill(_routine);
    _refs.tweens.Kill(&_refs.chestImage);
}

Routine UI_DailyGoalChestOpeningAnimation::Run(int chestId, Vector2 worldPosition, std::function<void()> onOpened,
                                               std::function<void()> onFinished) {
    Image& chest = _refs.chestImage;
    ShowChest(chestId, false);
    chest.SetAnchoredPosition(kRestingPosition);
    chest.SetLocalScale({kStartScale, kStartScale});
    // The popup has just opened: its content is laid out in the next frame, and only then can a place on screen
    // be turned into the chest's own.
    chest.SetAlpha(0);
    co_await NextFrame{};
    PlaceAtWorld(worldPosition);
    chest.SetAlpha(1);
    _refs.tweens.AnchoredMove(chest, kRestingPosition, kFlightDuration)->SetId(&chest);
    _refs.tweens.Scale(chest, 1.0f, kFlightDuration)->SetEase(Ease::OutBack).SetId(&chest);
    co_await WaitSeconds{kFlightDuration};
    // Gives the flight one frame beyond its duration before the shake starts on the same image.
    co_await NextFrame{};
    _refs.tweens.PunchRotation(chest, 9.0f, kShakeDuration, 12)->SetId(&chest);
    co_await WaitSeconds{_openChestSoundDelay};
    if (_refs.playOpenSound) {
        _refs.playOpenSound();
    }
    // The sound comes 0.45 s into the 0.6 s shake, which leaves 0.15 s until the picture changes.
    co_await WaitSeconds{kShakeDuration - _openChestSoundDelay};
    ShowChest(chestId, true);
    // Sets the chest upright, whatever angle the shake has left it at.
    chest.SetLocalRotation(0);
    _refs.tweens.PunchScale(chest, {0.18f, 0.18f}, 0.4f, 6)->SetId(&chest);
    if (onOpened) {
        onOpened();
    }
    co_await WaitSeconds{kAfterOpening};
    if (onFinished) {
        onFinished();
    }
}

void UI_DailyGoalChestOpeningAnimation::ShowChest(int chestId, bool open) {
    const Sprite& sprite = _refs.art.Chest(chestId, open);
    _refs.chestImage.SetSprite(sprite);
    _refs.chestImage.SetColor(sprite.IsValid() ? Color::White() : DailyGoalsArt::MetalColor(chestId));
}

void UI_DailyGoalChestOpeningAnimation::PlaceAtWorld(Vector2 worldPosition) {
    Image& chest = _refs.chestImage;
    const Node* parent = chest.Parent();
    if (parent == nullptr) {
        return;
    }
    const Vector2 local = parent->WorldMatrix().Inverse().Apply(worldPosition);
    // The difference is where the anchor lies in the parent. With a local position of (10, 180)
    // and an anchored one of (0, 160) it is (10, 20), so a target at (110, 70) becomes the
    // anchored position (100, 50).
    const Vector2 reference = chest.LocalPosition() - chest.AnchoredPosition();
    chest.SetAnchoredPosition(local - reference);
}

}  // namespace tenfold
