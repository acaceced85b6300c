#pragma once

#include <functional>

#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "framework/Variables.h"

namespace tenfold {

// The pointing hand that shows a new player how to play: it glides in from the right, presses where it is placed,
// drags a little way down and fades, again and again until it is stopped. It shows only in the player's first games
// unless forced. The owner places `Root()` where the hand should press.
class UI_HintHandView {
public:
    // When and for how long in the player's life the hand shows; shared by every hand of the game.
    struct Settings {
        FloatVariable& minDelayToShow;
        IntVariable& maxGamesToShow;
        IntVariable& totalGamesPlayedVariable;
    };
    struct Refs {
        UINode& parent;
        RoutineRunner& routines;
        TweenManager& tweens;
        Sprite handSprite;
        Settings settings;
    };

    explicit UI_HintHandView(const Refs& refs);
    UI_HintHandView(const UI_HintHandView&) = delete;
    UI_HintHandView& operator=(const UI_HintHandView&) = delete;
    ~UI_HintHandView();

    // Called by the screen that holds the hand as it is shown and hidden.
    void Activated();
    void Deactivated();
    void Animate();
    void StopAnimation();
    void ResetView();

    bool CanBeAnimated() const;
    bool IsAnimating() const { return _refs.routines.IsRunning(_routine); }
    UINode& Root() const { return *_root; }
    Image& View() const { return *_view; }
    // Told at the start of every round of the motion, before the hand glides in, so the owner can aim it anew.
    std::function<void()> onRoundStarted;

    float _startDelay = 0.5f;
    bool _startAutomatically = true;
    bool _forceAnimate = false;

    static constexpr Vector2 kSize{170, 170};
    static constexpr Vector2 kRestPosition{1200, -200};
    static constexpr Vector2 kDragEnd{50, -200};
    static constexpr float kPressScale = 0.8f;
    static constexpr float kPressTilt = 42.0f;

private:
    Routine Run(float delay);
    // How far the press has gone, 0 to 1: the hand shrinks and leans back into the screen as it presses.
    void SetPress(float press);

    Refs _refs;
    UINode* _root = nullptr;
    Image* _view = nullptr;
    float _press = 0.0f;
    RoutineHandle _routine;
};

}  // namespace tenfold
