/*
 * Builds a button that fills its panel and keeps its texts, chest picture and dot in step with the
 * goals manager and the language. The subscriptions last only while the button is active in the
 * hierarchy. Each activation renews them and refreshes at once, because changes made while it was
 * hidden were not heard.
 */
#include "progression/goals/UI_Menu_Goals.h"

namespace tenfold {
namespace {

const Color kPanelColor = Color::FromRgb(0x2F66C4);
const Color kDotColor = Color::FromRgb(0xE53935);
constexpr float kDotSize = 48.0f;

}  // namespace

UI_Menu_Goals::UI_Menu_Goals(const Refs& refs) : _refs(refs) {
    auto& button = refs.panel.AddChild<Button>("UI_Menu_Goals");
    button.Stretch();
    button.SetSprite(refs.art.frame.titleBand);
    button.SetType(ImageType::Sliced);
    // White leaves the art's own colours as they are; without art the button is a plain block of
    // the panel colour.
    button.SetColor(refs.art.frame.titleBand.IsValid() ? Color::White() : kPanelColor);
    _button = &button;
    _chest = &button.AddChild<Image>("Chest");
    _chest->Place({0, 0.5f}, {120, -10}, {190, 190});
    _title = &button.AddChild<Text>(refs.fonts, "Title");
    _title->Place({1, 1}, {-130, -70}, {240, 90});
    _title->SetFontSize(44);
    _title->SetFace(FontFace::SansBold);
    _title->SetAutoShrink(true);
    _progress = &button.AddChild<Text>(refs.fonts, "Progress");
    _progress->Place({1, 0.5f}, {-130, -40}, {240, 120});
    _progress->SetFontSize(84);
    _progress->SetFace(FontFace::SansBold);
    _progress->SetShadow(Color{0, 0, 0, 0.35f}, {0, -4});
    _dot = &button.AddChild<Image>("Notification");
    _dot->Place({1, 1}, {-14, -14}, {kDotSize, kDotSize});
    _dot->SetColor(kDotColor);
    button.onClick.AddListener([this] {
        if (_refs.openGoals) {
            _refs.openGoals();
        }
    });
    _activeListener = button.AddActiveListener([this](bool active) { OnActiveChanged(active); });
    // A button that is already active when built gets its subscriptions and first texts here.
    if (button.ActiveInHierarchy()) {
        OnActiveChanged(true);
    }
}

UI_Menu_Goals::~UI_Menu_Goals() {
    // The listener captures this, so it must not outlast the object.
    _button->RemoveActiveListener(_activeListener);
    _subscriptions.clear();
}

void UI_Menu_Goals::OnActiveChanged(bool active) {
    // Clearing first means a repeated activation replaces the subscriptions instead of doubling
    // each refresh.
    _subscriptions.clear();
    if (!active) {
        return;
    }
    _subscriptions.push_back(_refs.goalsManager.SubscribeToNotifications([this] { Refresh(); }));
    _subscriptions.push_back(_refs.goalsManager.SubscribeToCollected([this] { Refresh(); }));
    _subscriptions.push_back(_refs.localization.SubscribeLanguageChanged([this] { Refresh(); }));
    Refresh();
}

void UI_Menu_Goals::Refresh() {
    _title->SetText(_refs.localization.Localize("daily_goals", TextCase::Upper));
    _progress->SetText(std::to_string(_refs.goalsManager.CompletedGoalsCount()) + "/" +
                       std::to_string(_refs.goalsManager.TotalGoalsCount()));
    _dot->SetActive(_refs.goalsManager.HasNewNotifications());
    // The collected count doubles as the index of the next chest. Once it reaches kChestKinds it
    // is held at the last kind, so the lookup stays in range.
    const int next = std::min(_refs.goalsManager.CollectedCount(), DailyGoalsArt::kChestKinds - 1);
    const Sprite& sprite = _refs.art.Chest(next, false);
    _chest->SetSprite(sprite);
    _chest->SetColor(sprite.IsValid() ? Color::White() : DailyGoalsArt::MetalColor(next));
}

}  // namespace tenfold
