/*
 * Builds the common look of the bar buttons and manages the life of their subscriptions. Tap
 * handling depends on two separate states, whether taps are accepted and whether the content is
 * shown, and both SetPressable and ShowContent combine them, so they can be called in either
 * order. Subscriptions start from the subclass constructor or from OnEnabled, whichever finds the
 * button active first, and end on disabling or destruction.
 */
#include "board/buttons/UI_BarButton.h"

namespace tenfold {
namespace {

constexpr float kGlyphInset = 22.0f;
constexpr float kCaptionHeight = 56.0f;
constexpr float kCaptionFontSize = 38.0f;
constexpr float kBadgeSize = 70.0f;
constexpr float kBadgeFontSize = 38.0f;

Image& AddBadge(UINode& parent, const Sprite& sprite, Color plainColor, const std::string& name) {
    auto& badge = parent.AddChild<Image>(name);
    badge.Place({1, 1}, {-14, -8}, {kBadgeSize, kBadgeSize});
    badge.SetSprite(sprite);
    // White leaves the sprite's own colours unchanged; the plain colour stands in when there is no
    // sprite.
    badge.SetColor(sprite.IsValid() ? Color::White() : plainColor);
    badge.SetActive(false);
    return badge;
}

}  // namespace

Button& UI_BarButton::MakeButton(UINode& parent, const std::string& name) {
    auto& button = parent.AddChild<Button>(name);
    button.SetSizeDelta(kSize);
    // The button itself is only the area that takes the tap; its face and caption are drawn by its children.
    button.SetColor(Color::Clear());
    button.SetPressedScale(0.92f);
    return button;
}

UI_BarButton::UI_BarButton(const BarButtonParts& parts, const BarButtonLook& look, const std::string& name)
    : ButtonElement(MakeButton(parts.parent, name)) {
    FontLibrary& fonts = parts.fonts;
    Button& button = ThisButton();
    // The group is created up front because ContentAlpha reads it without a null check.
    button.EnsureGroup();
    auto& face = button.AddChild<Image>("Face");
    // The face fills the top 160 of the button's 230 units, so its lower edge is at 70. The
    // caption takes the lowest 56, which leaves a gap of 14.
    face.Place({0.5f, 1}, {0, -kFaceSize / 2}, {kFaceSize, kFaceSize});
    face.SetSprite(look.face);
    face.SetColor(look.face.IsValid() ? Color::White() : look.plainColor);
    _face = &face;

    auto& glyph = face.AddChild<Image>("Glyph");
    glyph.Stretch(kGlyphInset, kGlyphInset + 6, kGlyphInset, kGlyphInset - 6);
    glyph.SetSprite(look.glyph);
    glyph.SetColor(look.glyph.IsValid() ? Color::White() : Color::Clear());

    auto& caption = button.AddChild<Text>(fonts, "Caption");
    caption.SetAnchors({0, 0}, {1, 0});
    caption.SetPivot({0.5f, 0});
    caption.SetAnchoredPosition({0, 0});
    caption.SetSizeDelta({0, kCaptionHeight});
    caption.SetFontSize(kCaptionFontSize);
    caption.SetFace(FontFace::SansBold);
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.45f}, {0, -3});
    caption.SetText(look.caption);
    _caption = &caption;

    _counter = &AddBadge(face, parts.art.counterBadge, Color::FromRgb(0xE0352B), "Counter");
    auto& counterText = _counter->AddChild<Text>(fonts, "Value");
    counterText.Stretch(4, 4, 4, 2);
    counterText.SetFontSize(kBadgeFontSize);
    counterText.SetFace(FontFace::SansBold);
    counterText.SetWrap(false);
    counterText.SetAutoShrink(true);
    _counterText = &counterText;
    _advertBadge = &AddBadge(face, parts.art.advertBadge, Color::FromRgb(0x2FB84A), "AdvertBadge");
}

UI_BarButton::~UI_BarButton() = default;

float UI_BarButton::ContentAlpha() const { return ThisButton().Group()->alpha; }

// With false and true, the button is drawn at half alpha yet still takes taps; with false and
// false it takes none.
void UI_BarButton::SetPressable(bool pressable, bool takesTapsAnyway) {
    _pressable = pressable;
    _takesTaps = pressable || takesTapsAnyway;
    ThisButton().SetInteractable(_takesTaps && ContentShown());
    ThisButton().EnsureGroup().alpha = pressable ? 1.0f : kNotPressableAlpha;
}

// The button node itself stays active. Deactivating it would lead to OnDisabled and drop the
// subscriptions that may have to show it again. The badges are children of the face and disappear
// with it.
void UI_BarButton::ShowContent(bool shown) {
    _face->SetActive(shown);
    _caption->SetActive(shown);
    ThisButton().SetInteractable(_takesTaps && shown);
    // A hidden button lets taps through to whatever lies where it waits.
    ThisButton().EnsureGroup().blocksRaycasts = shown;
}

void UI_BarButton::ShowCounter(bool shown, int value) {
    _counter->SetActive(shown);
    _counterText->SetText(std::to_string(value));
}

void UI_BarButton::ShowAdvertBadge(bool shown) { _advertBadge->SetActive(shown); }

// The flag keeps a second call from subscribing twice. Subscribe is virtual, so the subclass must
// make the first call itself: during this base's constructor its override is not yet reachable.
void UI_BarButton::StartIfActive() {
    if (ThisButton().ActiveInHierarchy() && !_subscribed) {
        _subscribed = true;
        Subscribe();
    }
}

// Clearing the list releases what Hold collected; the reset flag lets the next activation call
// Subscribe afresh.
void UI_BarButton::StopIfActive() {
    if (_subscribed) {
        _subscribed = false;
        _subscriptions.clear();
    }
}

void UI_BarButton::OnEnabled() {
    ButtonElement::OnEnabled();
    StartIfActive();
}

void UI_BarButton::OnDisabled() {
    ButtonElement::OnDisabled();
    StopIfActive();
}

}  // namespace tenfold
