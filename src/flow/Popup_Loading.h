#pragma once

#include <functional>
#include <memory>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "flow/QuillonLoadingBar.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour.h"

namespace tenfold {

// The loading screen over everything while the theme's art loads: the game's name on the table and a bar that
// fills as the loads answer. It appears at once, so the splash gives way to it without a flash, and fades out.
class Popup_Loading : public UIBehaviour {
public:
    struct Refs {
        UISystem& uiSystem;
        UIStateBase& state;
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

protected:
    void PlayShowTransition(std::function<void()> done) override;
    void PlayHideTransition(std::function<void()> done) override;

private:
    static UINode& MakeRoot(UINode& layer);
    void Build(FontLibrary& fonts);

    Refs _refs;
    Text* _caption = nullptr;
    std::unique_ptr<UI_LoadingBar> _loadingBar;
    std::unique_ptr<QuillonLoadingBar> _quillonLoadingBar;
};

}  // namespace tenfold
