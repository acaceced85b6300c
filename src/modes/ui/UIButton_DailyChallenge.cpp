/*
 * Builds a button like a calendar page once, then keeps its visibility, new-content dot and day
 * number up to date. After OnEnable, each change of the daily challenge record or the player level
 * runs Refresh, which reads everything anew from the manager and the clock.
 */
#include "modes/ui/UIButton_DailyChallenge.h"

namespace tenfold {
namespace {

constexpr float kPageHeaderHeight = 30.0f;
constexpr float kPageDotSize = 30.0f;
const Color kPageColor = Color::FromRgb(0xF7F4EC);
const Color kPageHeaderColor = Color::FromRgb(0xD8342A);
const Color kPageDayColor = Color::FromRgb(0x2A2F3A);
const Color kPageDotColor = Color::FromRgb(0xE53935);

}  // namespace

UIButton_DailyChallenge::UIButton_DailyChallenge(const Refs& refs) : _refs(refs) {
    auto& button = refs.parent.AddChild<Button>("UIButton_DailyChallenge");
    button.SetSizeDelta(kSize);
    button.SetColor(kPageColor);
    auto& header = button.AddChild<Image>("Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, kPageHeaderHeight});
    header.SetColor(kPageHeaderColor);
    auto& day = button.AddChild<Text>(refs.fonts, "Day");
    // The last inset is the header's height, which keeps the number below the red band.
    day.Stretch(8, 6, 8, kPageHeaderHeight);
    day.SetFontSize(56);
    day.SetFace(FontFace::SansBold);
    day.SetColor(kPageDayColor);
    day.SetWrap(false);
    day.SetAutoShrink(true);
    auto& dot = button.AddChild<Image>("NotificationDot");
    dot.Place({1, 1}, {-4, -4}, {kPageDotSize, kPageDotSize});
    dot.SetColor(kPageDotColor);
    button.onClick.AddListener([this] { OnClick(); });
    _button = &button;
    _dayText = &day;
    _notificationDotView = &dot;
}

UIButton_DailyChallenge::~UIButton_DailyChallenge() {
    // Ends the subscriptions first, so no Refresh reaches the button once it is detached.
    OnDisable();
    _refs.parent.DetachChild(*_button);
}

void UIButton_DailyChallenge::OnEnable() {
    // A second call would otherwise subscribe twice.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.dailyChallengesManager.Subscribe([this] { Refresh(); }));
    // The unlock depends on the level too, and the manager's own subscription reports only the
    // record.
    _subscriptions.push_back(_refs.playerLevelVariable.Subscribe([this] { Refresh(); }));
    // Subscribing reports later changes only, so the first state is drawn here.
    Refresh();
}

void UIButton_DailyChallenge::Refresh() {
    const bool unlocked = _refs.dailyChallengesManager.IsUnlocked();
    _button->SetActive(unlocked);
    _notificationDotView->SetActive(unlocked && _refs.dailyChallengesManager.HasNewNotifications());
    _dayText->SetText(std::to_string(_refs.clock.LocalNow().Day()));
}

void UIButton_DailyChallenge::OnClick() {
    // Hides only the view; the stored marker is cleared when the days popup opens, and until then
    // a Refresh can show the dot again.
    _notificationDotView->SetActive(false);
    if (_refs.dailyChallengesManager.IsUnlocked() && _refs.openDailyChallenge) {
        _refs.openDailyChallenge();
    }
}

}  // namespace tenfold
