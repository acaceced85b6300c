#pragma once

#include <functional>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "services/LocalizationSystem.h"
#include "services/Popup.h"

namespace tenfold {

// The loading screen over everything while the theme's art loads: the game's name on the table and a bar that
// fills as the loads answer. It appears at once, so the splash gives way to it without a flash, and fades out. The
// game closes it when the board is ready; the back key does not.
class Popup_Loading : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        UINode& layer;
        FontLibrary& fonts;
        TweenManager& tweens;
        RoutineRunner& routines;
        LocalizationSystem& localizationSystem;
        // From 0 to 1.
        std::function<float()> progress;
    };

    static constexpr float FadeOutDuration = 0.25f;
    static constexpr Vector2 BarSize{720.0f, 28.0f};

    explicit Popup_Loading(Refs refs);
    ~Popup_Loading() override;

    const Image& Fill() const { return *_fill; }

    void ActivateContent() override;
    void DeactivateContent() override;

private:
    void Build(FontLibrary& fonts);
    Routine FollowProgress();

    Refs _refs;
    Image* _fill = nullptr;
    Text* _caption = nullptr;
    RoutineHandle _follow;
};

}  // namespace tenfold
