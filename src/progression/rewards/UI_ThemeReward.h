#pragma once

#include <optional>
#include <string>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "framework/Variables.h"
#include "progression/IThemeUnlocks.h"
#include "progression/RewardEvents.h"
#include "progression/ThemeReward.h"
#include "progression/rewards/IThemePreviews.h"
#include "progression/rewards/RewardIcons.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// One theme slot: the preview of the theme the reward would unlock and its category's name. The slot may be empty;
// its picture goes while that theme flies to the themes screen.
class UI_ThemeReward {
public:
    struct Refs {
        // The slot's node is made here; place it with `Root()`.
        UINode& parent;
        FontLibrary& fonts;
        const LocalizationSystem& localization;
        const RewardIcons& icons;
        TweenManager& tweens;
        IThemeUnlocks& themesManager;
        IThemePreviews& previews;
        // The categories with a theme the themes screen has not shown yet.
        IntArrayVariable& newThemeCategoriesVariable;
        ThemeRewardAnimationEvent& onPlayThemesAnimation;
        std::string name = "UI_ThemeReward";
    };

    explicit UI_ThemeReward(const Refs& refs);
    UI_ThemeReward(const UI_ThemeReward&) = delete;
    UI_ThemeReward& operator=(const UI_ThemeReward&) = delete;

    // With a reward, shows the `order`-th next locked theme of its category (1-based); without one the slot is empty.
    void InitThemeReward(std::optional<ThemeReward> reward, int order);
    // Unlocks the next locked theme of the reward's category, if there is one left; once per reward shown.
    void UnlockTheme();
    void RunCrossOutAnimation();

    const std::optional<ThemeReward>& Reward() const { return _reward; }
    const std::string& Id() const { return _id; }
    UINode& Root() const { return _root; }
    Image& Icon() const { return *_icon; }
    Text& TitleText() const { return *_title; }
    Text& NoConnectionText() const { return *_noConnection; }
    Image& Cross() const { return *_cross; }

private:
    void Refresh();
    void ShowPreview(unsigned request, const Sprite& preview);

    UINode& _root;
    const LocalizationSystem& _localization;
    TweenManager& _tweens;
    IThemeUnlocks& _themesManager;
    IThemePreviews& _previews;
    IntArrayVariable& _newThemeCategoriesVariable;
    std::optional<ThemeReward> _reward;
    std::string _id;
    bool _unlocked = false;
    // Tells a preview that arrives late from the one asked for now.
    unsigned _previewRequest = 0;
    Image* _icon = nullptr;
    Text* _title = nullptr;
    Text* _noConnection = nullptr;
    Image* _cross = nullptr;
    ScopedSubscription _animationSubscription;
};

}  // namespace tenfold
