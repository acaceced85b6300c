/*
 * Builds a small keypad and turns its taps into a star count. Digits gather in one string, which
 * Set converts, hands to the stars manager and clears. Type, Erase and Set each end in Refresh, so
 * the field shows either the typed digits or, when there are none, the manager's current count.
 */
#include "progression/starchest/UI_Debug_StarsCountView.h"

namespace tenfold {
namespace {

constexpr float kDebugStarsFieldHeight = 110.0f;
constexpr float kDebugStarsKeyGap = 8.0f;
constexpr float kDebugStarsKeyHeight = 100.0f;
constexpr float kDebugStarsSetWidth = 220.0f;
const Color kDebugStarsFieldColor = Color::FromRgb(0xEEF1F7);
const Color kDebugStarsKeyColor = Color::FromRgb(0x2F66C4);
const Color kDebugStarsTypedColor = Color::FromRgb(0x1F1B2E);
const Color kDebugStarsPlaceholderColor = Color::FromRgb(0x8C8C99);

Text& AddDebugStarsCaption(Button& button, FontLibrary& fonts, float size) {
    auto& caption = button.AddChild<Text>(fonts, "Caption");
    caption.Stretch();
    caption.SetFontSize(size);
    caption.SetFace(FontFace::SansBold);
    caption.SetColor(Color::White());
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    return caption;
}

}  // namespace

UI_Debug_StarsCountView::UI_Debug_StarsCountView(UIBehaviour& owner, const Refs& refs)
    : UIBehaviour_Component(owner), _refs(refs), _texts(refs.localizationSystem) {
    UINode& row = refs.row;
    auto& field = row.AddChild<Image>("Field");
    field.SetAnchors({0, 1}, {1, 1});
    field.SetPivot({0, 1});
    field.SetAnchoredPosition({0, 0});
    // The field is anchored to both sides of the row, so a negative width is an inset: 220 + 8 =
    // 228 less than the row, leaving a gap of 8 before the Set button.
    field.SetSizeDelta({-(kDebugStarsSetWidth + kDebugStarsKeyGap), kDebugStarsFieldHeight});
    field.SetColor(kDebugStarsFieldColor);
    auto& text = field.AddChild<Text>(refs.fonts, "Text");
    text.Stretch(24, 0, 24, 0);
    text.SetFontSize(46);
    text.SetAlignment(TextAlignment::Left);
    text.SetWrap(false);
    _field = &text;

    auto& set = row.AddChild<Button>("Set");
    set.SetAnchor({1, 1});
    set.SetPivot({1, 1});
    set.SetAnchoredPosition({0, 0});
    set.SetSizeDelta({kDebugStarsSetWidth, kDebugStarsFieldHeight});
    set.SetColor(kDebugStarsKeyColor);
    _texts.Bind(AddDebugStarsCaption(set, refs.fonts, 44), "debug_set");
    set.onClick.AddListener([this] { Set(); });
    _set = &set;

    // Ten digits and the eraser, across the row under the field.
    constexpr int kKeys = 11;
    for (int index = 0; index < kKeys; ++index) {
        auto& key = row.AddChild<Button>(index < 10 ? "Key_" + std::to_string(index) : std::string("Key_Erase"));
        const float share = 1.0f / kKeys;
        // Each key gets an eleventh of the row's width, whatever that is: key 3 spans 3/11 to
        // 4/11. The width of -8 set below then leaves 4 free on either side.
        key.SetAnchors({share * static_cast<float>(index), 1}, {share * static_cast<float>(index + 1), 1});
        key.SetPivot({0.5f, 1});
        // The keys start 118 below the row's top and are 100 tall, so they end at 218, within
        // kRowHeight.
        key.SetAnchoredPosition({0, -(kDebugStarsFieldHeight + kDebugStarsKeyGap)});
        key.SetSizeDelta({-kDebugStarsKeyGap, kDebugStarsKeyHeight});
        key.SetColor(kDebugStarsKeyColor);
        if (index < 10) {
            const char digit = static_cast<char>('0' + index);
            AddDebugStarsCaption(key, refs.fonts, 44).SetText(std::string(1, digit));
            // The digit is captured by value, as the loop's variables are gone by the time the key
            // is tapped.
            key.onClick.AddListener([this, digit] { Type(digit); });
        } else {
            AddDebugStarsCaption(key, refs.fonts, 44).SetText("<");
            key.onClick.AddListener([this] { Erase(); });
        }
        // Pushed in index order, which keeps a digit's key at its own index and the eraser last.
        _keys.push_back(&key);
    }
}

// Expects '0' to '9', since Set passes the string to std::stoi. After "0", typing 5 gives "5" and
// typing 0 gives "0" again, so no number starts with a spare zero.
void UI_Debug_StarsCountView::Type(char digit) {
    // A leading zero gives way to the next digit.
    if (_typed == "0") {
        _typed.clear();
    }
    // Six digits make 999999 at most, which fits an int, so the conversion in Set cannot overflow.
    // A seventh digit is dropped.
    if (_typed.size() < kMostDigits) {
        _typed.push_back(digit);
    }
    Refresh();
}

void UI_Debug_StarsCountView::Erase() {
    if (!_typed.empty()) {
        _typed.pop_back();
    }
    Refresh();
}

void UI_Debug_StarsCountView::Set() {
    // std::stoi throws on an empty string, so that case is answered before it is called.
    const int value = _typed.empty() ? 0 : std::stoi(_typed);
    _refs.starsManager.SetStars(value, false);
    // Cleared after the count is set, so that Refresh falls back to the placeholder and reads the
    // new count.
    _typed.clear();
    Refresh();
}

void UI_Debug_StarsCountView::Refresh() {
    if (_typed.empty()) {
        _field->SetText(_refs.localizationSystem.Localize("debug_stars_count", TextCase::AsIs,
                                                          {std::to_string(_refs.starsManager.StarsCount())}));
        _field->SetColor(kDebugStarsPlaceholderColor);
    } else {
        _field->SetText(_typed);
        _field->SetColor(kDebugStarsTypedColor);
    }
}

}  // namespace tenfold
