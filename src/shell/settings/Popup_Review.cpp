/*
 * Builds a popup that asks for a number of stars. The stars share one event, whose number Select
 * stores, and sending is possible only while that number is above zero. Send closes the popup and
 * then hands the number to the callback.
 */
#include "shell/settings/Popup_Review.h"

#include <string>

#include "shell/settings/SettingsLook.h"

namespace tenfold {
namespace {

constexpr float kStarSize = 140.0f;
constexpr float kStarGap = 14.0f;
constexpr float kStarsY = -520.0f;
// A glyph's line is taller than its size: this leaves the star's line inside its box.
constexpr float kStarGlyphSize = kStarSize * 0.78f;
constexpr const char* kStarGlyph = "\u2605";

}  // namespace

Popup_Review::Popup_Review(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Review"),
      _onRated(refs.onRated),
      _texts(refs.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.FrameArt(), kPanelSize, {0, 0});
    UINode& panel = *frame.panel;
    _texts.Bind(*frame.title, "rate_title");

    auto& description = panel.AddChild<Text>(refs.fonts, "Description");
    description.SetAnchors({0, 1}, {1, 1});
    description.SetPivot({0.5f, 1});
    description.SetAnchoredPosition({0, -190});
    // The anchors span the panel's width, so -160 leaves 80 free on either side. The height is
    // fixed, which is why longer translations wrap and shrink.
    description.SetSizeDelta({-160, 220});
    description.SetFontSize(46);
    description.SetColor(SettingsLook::kLabelColor);
    description.SetWrap(true);
    description.SetAutoShrink(true);
    _texts.Bind(description, "rate_description");

    BuildStars(refs, panel);

    auto later = SettingsLook::MakeCaptionButton(panel, refs.fonts, refs.art, false, "Later");
    // The two buttons are 370 wide with their middles at -200 and 200, which leaves a gap of 30
    // between them.
    later.button->Place({0.5f, 0}, {-200, 70 + 75}, {370, 150});
    _texts.Bind(*later.caption, "rate_later", TextCase::Upper);
    _laterButton = later.button;
    _laterButton->onClick.AddListener([this] { Close(); });

    auto send = SettingsLook::MakeCaptionButton(panel, refs.fonts, refs.art, true, "Send");
    send.button->Place({0.5f, 0}, {200, 70 + 75}, {370, 150});
    _texts.Bind(*send.caption, "rate_send", TextCase::Upper);
    _sendButton = send.button;
    _sendButton->onClick.AddListener([this] { Send(); });

    _selection = _onStarSelected.Subscribe([this](int count) { Select(count); });
    // Starts with no stars and sending off. Select uses _sendButton, so this must come after the
    // button is made.
    Select(0);
}

Popup_Review::~Popup_Review() {
    Disable();
    // The stars were given references to the buttons and the event, so they are cleared while both
    // still exist.
    _stars.clear();
}

void Popup_Review::BuildStars(const Refs& refs, UINode& panel) {
    const float width = kStars * kStarSize + (kStars - 1) * kStarGap;
    for (int i = 1; i <= kStars; ++i) {
        auto& button = panel.AddChild<Button>("Star" + std::to_string(i));
        // Centres the row on nought. Five stars, for example, would be 5 * 140 + 4 * 14 = 756
        // wide, with the first at -308, each next one 154 further right and the third at 0.
        const float x = -width / 2 + kStarSize / 2 + float(i - 1) * (kStarSize + kStarGap);
        button.Place({0.5f, 1}, {x, kStarsY}, {kStarSize, kStarSize});
        button.SetColor(Color::Clear());
        auto& glyph = button.AddChild<Text>(refs.fonts, "Star");
        glyph.Stretch();
        glyph.SetFontSize(kStarGlyphSize);
        glyph.SetWrap(false);
        glyph.SetText(kStarGlyph);
        glyph.SetRaycastTarget(false);
        _stars.push_back(std::make_unique<UI_ReviewStar>(
            UI_ReviewStar::Refs{.button = button, .image = glyph, .onStarSelected = _onStarSelected}, i));
    }
}

void Popup_Review::Select(int count) {
    _selectedStars = count;
    _sendButton->SetInteractable(count > 0);
    _sendButton->SetAlpha(count > 0 ? 1.0f : 0.45f);
}

void Popup_Review::Send() {
    if (_selectedStars <= 0) {
        return;
    }
    // Copied before closing, so the callback gets the number chosen whatever closing does to the
    // selection.
    const int stars = _selectedStars;
    Close();
    // Calling an empty std::function would throw, so the callback may be left out.
    if (_onRated) {
        _onRated(stars);
    }
}

}  // namespace tenfold
