#pragma once

#include <functional>
#include <memory>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "flow/QuillonLoadingBar.h"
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
        PointerInput& pointerInput;
        FrameLoop& frameLoop;
        // From 0 to 1.
        std::function<float()> progress;
    };

    static constexpr float FadeOutDuration = 0.25f;
    static constexpr Vector2 BarSize{720.0f, 28.0f};

    explicit Popup_Loading(Refs refs);
    ~Popup_Loading() override;

    const Image& Fill() const { return _loadingBar->Fill(); }

    void ActivateContent() override;
    void DeactivateContent() override;

private:
    void Build(FontLibrary& fonts);

    Refs _refs;
    Text* _caption = nullptr;
    std::unique_ptr<UI_LoadingBar> _loadingBar;
    std::unique_ptr<QuillonLoadingBar> _quillonLoadingBar;
};

}  // namespace tenfold
