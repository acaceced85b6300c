#pragma once

#include <functional>

#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "progression/goals/DailyGoalsArt.h"

namespace tenfold {

// A goal chest flying from its place on the chests bar to the middle of the screen, growing as it comes, then
// shaking open: the opened picture takes over at the height of the shake.
class UI_DailyGoalChestOpeningAnimation {
public:
    struct Refs {
        Image& chestImage;
        const DailyGoalsArt& art;
        TweenManager& tweens;
        RoutineRunner& routines;
        std::function<void()> playOpenSound;
    };

    static constexpr float kStartScale = 0.23f;
    static constexpr float kFlightDuration = 0.5f;
    static constexpr Vector2 kRestingPosition{0, 160};
    static constexpr float kShakeDuration = 0.6f;
    static constexpr float _openChestSoundDelay = 0.45f;
    static constexpr float kAfterOpening = 0.5f;

    explicit UI_DailyGoalChestOpeningAnimation(Refs refs) : _refs(std::move(refs)) {}
    UI_DailyGoalChestOpeningAnimation(const UI_DailyGoalChestOpeningAnimation&) = delete;
    UI_DailyGoalChestOpeningAnimation& operator=(const UI_DailyGoalChestOpeningAnimation&) = delete;
    ~UI_DailyGoalChestOpeningAnimation() { Stop(); }

    // From `worldPosition` (where the chest stood) to its resting place; `onOpened` when the lid opens and
    // `onFinished` once the opening is over.
    void Play(int chestId, Vector2 worldPosition, std::function<void()> onOpened, std::function<void()> onFinished);
    void Stop();
    bool IsPlaying() const { return _refs.routines.IsRunning(_routine); }

private:
    Routine Run(int chestId, Vector2 worldPosition, std::function<void()> onOpened, std::function<void()> onFinished);
    void ShowChest(int chestId, bool open);
    void PlaceAtWorld(Vector2 worldPosition);

    Refs _refs;
    RoutineHandle _routine;
};

}  // namespace tenfold
