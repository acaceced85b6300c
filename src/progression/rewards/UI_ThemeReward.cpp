/*
 * Fills a theme slot, fetches its preview and unlocks the theme when the reward is claimed.
 * InitThemeReward resets the slot's state, looks up the id to show and calls Refresh, which asks
 * for the picture; ShowPreview receives it, perhaps after the slot has moved on. The id ties the
 * slot to the flight animation, while the request number ties a preview to the reward it was asked
 * for.
 */
#include "progression/rewards/UI_ThemeReward.h"

#include <algorithm>

#include "progression/rewards/RewardSlotLook.h"
#include "progression/rewards/UI_ResourceReward.h"

namespace tenfold {

UI_ThemeReward::UI_ThemeReward(const Refs& refs)
    : _root(refs.parent.AddChild<UINode>(refs.name)),
      _localization(refs.localization),
      _tweens(refs.tweens),
      _themesManager(refs.themesManager),
      _previews(refs.previews),
      _newThemeCategoriesVariable(refs.newThemeCategoriesVariable) {
    _root.SetSizeDelta(UI_ResourceReward::kSize);
    const RewardSlotLook::Parts parts = RewardSlotLook::Build(_root, refs.fonts, refs.icons, true);
    _icon = parts.icon;
    _icon->SetColor(Color::White());
    _title = parts.title;
    _cross = parts.cross;
    // The amount line tells of a preview that could not be fetched.
    _noConnection = parts.amount;
    _noConnection->SetFontSize(30.0f);
    _animationSubscription = refs.onPlayThemesAnimation.Subscribe(
        [this](Vector2, ThemesCategories, const std::string& id, const std::function<void()>&) {
            // An empty slot has an empty id, which must not match an event. The picture comes back
            // with the next Refresh.
            if (!_id.empty() && id == _id) {
                _icon->SetActive(false);
            }
        });
    InitThemeReward(std::nullopt, 1);
}

void UI_ThemeReward::InitThemeReward(std::optional<ThemeReward> reward, int order) {
    _reward = reward;
    _unlocked = false;
    _id.clear();
    // Raised on every call, even for an empty slot, so that earlier previews no longer match: if
    // request 2 is still loading when the slot is filled again, the number becomes 3 and the
    // answer to 2 is dropped.
    ++_previewRequest;
    _tweens.Kill(_cross);
    _cross->SetActive(false);
    if (_reward) {
        _id = _themesManager.GetNextLockedThemeId(_reward->themeCategory, order);
    }
    Refresh();
}

void UI_ThemeReward::Refresh() {
    const bool shown = !_id.empty();
    _icon->SetActive(shown);
    // The old picture and message are cleared at once, so the previous theme is not seen while the
    // new preview loads.
    _icon->SetSprite({});
    _noConnection->SetText({});
    _title->SetText(shown ? _localization.Localize(std::string(ThemesCategoryName(_reward->themeCategory)))
                          : std::string());
    if (!shown) {
        return;
    }
    const unsigned request = _previewRequest;
    _previews.LoadPreview(_reward->themeCategory, _id,
                          [this, request](const Sprite& preview) { ShowPreview(request, preview); });
}

void UI_ThemeReward::ShowPreview(unsigned request, const Sprite& preview) {
    if (request != _previewRequest) {
        return;
    }
    _icon->SetSprite(preview);
    _noConnection->SetText(preview.IsValid() ? std::string() : _localization.Localize("no_internet_title"));
}

void UI_ThemeReward::UnlockTheme() {
    // The claim with an advert unlocks at its click, before the advert answers; a plain claim after a refused
    // advert must not unlock the category's next theme as well.
    if (!_reward || _unlocked) {
        return;
    }
    _unlocked = true;
    // Always asks for the first locked theme, whatever order the slot was shown with: once a slot
    // of order 1 has unlocked its theme, the one shown as order 2 has become the first.
    const std::string id = _themesManager.GetNextLockedThemeId(_reward->themeCategory, 1);
    if (id.empty()) {
        return;
    }
    _themesManager.SetUnlocked(_reward->themeCategory, id);
    const int category = static_cast<int>(_reward->themeCategory);
    std::vector<std::int32_t> categories = _newThemeCategoriesVariable.Value();
    // Each category is listed once, and the variable is written only when the list changes.
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) {
        categories.push_back(category);
        _newThemeCategoriesVariable.SetValue(categories);
    }
}

void UI_ThemeReward::RunCrossOutAnimation() {
    if (!_reward) {
        return;
    }
    RewardSlotLook::RunCrossOut(_tweens, *_cross, UI_ResourceReward::kCrossFadeDuration,
                                UI_ResourceReward::kCrossScaleDuration);
}

}  // namespace tenfold
