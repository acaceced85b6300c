#pragma once

#include <memory>

#include "board/buttons/BarArt.h"
#include "board/buttons/UIButton_Hint.h"
#include "board/buttons/UIButton_Undo.h"
#include "engine/tween/TweenManager.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// The bar along the bottom of the board screen with the undo, hint, autocomplete and power-up buttons, spread
// evenly over the bar's width; a button that is out of play leaves its room to the others.
class BottomBar {
public:
    struct Refs {
        UINode& parent;
        FontLibrary& fonts;
        const BarArt& art;
        LocalizationSystem& localization;
        TweenManager& tweens;
        UIButton_Undo::Refs undo;
        UIButton_Hint::Refs hint;
    };

    explicit BottomBar(const Refs& refs);
    BottomBar(const BottomBar&) = delete;
    BottomBar& operator=(const BottomBar&) = delete;
    ~BottomBar();

    UINode& Root() const { return *_root; }
    UIButton_Undo& Undo() const { return *_undo; }
    UIButton_Hint& Hint() const { return *_hint; }

    // Spreads the buttons in play over the bar, sliding them when `animated`.
    void Arrange(bool animated);

    static constexpr float kSlideDuration = 0.4f;

private:
    Refs _refs;
    UINode* _root = nullptr;
    std::unique_ptr<UIButton_Undo> _undo;
    std::unique_ptr<UIButton_Hint> _hint;
};

}  // namespace tenfold
