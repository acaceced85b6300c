/*
 * Builds a small number pad under a given row: a text field with clear and set keys beside it, and
 * ten digit keys below. The keys edit the digits in _typed, and Refresh redraws the field from
 * them. Set passes the number to the onSet callback, and Activated empties the input each time the
 * owning view is shown.
 */
#include "services/UI_DebugNumberInput.h"

namespace tenfold {
namespace {

constexpr float kDebugInputLineHeight = 96.0f;
constexpr float kDebugInputDigitWidth = 76.0f;
constexpr float kDebugInputDigitStep = 82.0f;
constexpr Vector2 kDebugInputSetSize{190, kDebugInputLineHeight};
constexpr Vector2 kDebugInputClearSize{96, kDebugInputLineHeight};
const Color kDebugInputFieldColor = Color::FromRgb(0xE4EAF4);
const Color kDebugInputTypedColor = Color::FromRgb(0x3A3448);
const Color kDebugInputPlaceholderColor = Color::FromRgb(0x8A8498);
const Color kDebugInputKeyColor = Color::FromRgb(0x5C6B82);
const Color kDebugInputSetColor = Color::FromRgb(0x2F66C4);

}  // namespace

UI_DebugNumberInput::UI_DebugNumberInput(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {
    auto& field = refs.row.AddChild<Image>("Field");
    field.SetAnchors({0, 1}, {1, 1});
    field.SetPivot({0, 1});
    field.SetOffsetMin({0, -kDebugInputLineHeight});
    // Leaves 190 + 96 + 24 = 310 units on the right for the two keys and a gap of 12 before each.
    field.SetOffsetMax({-(kDebugInputSetSize.x + kDebugInputClearSize.x + 24), 0});
    field.SetColor(kDebugInputFieldColor);
    _field = &field.AddChild<Text>(refs.fonts, "Text");
    _field->Stretch(20, 0, 20, 0);
    _field->SetFontSize(44);
    _field->SetAlignment(TextAlignment::Left);
    _field->SetWrap(false);
    _field->SetAutoShrink(true);

    _clearButton = &AddKey("Clear", "C", {-(kDebugInputSetSize.x + 12 + kDebugInputClearSize.x / 2), -kDebugInputLineHeight / 2}, kDebugInputClearSize,
                           kDebugInputKeyColor);
    // AddKey anchors to the left edge; this makes the negative x count from the right. Clear then
    // spans -298 to -202 and Set -190 to 0.
    _clearButton->SetAnchor({1, 1});
    _clearButton->onClick.AddListener([this] { Clear(); });
    // The caption starts empty and its Text is kept, because Activated fills it in.
    _setButton = &AddKey("Set", "", {-kDebugInputSetSize.x / 2, -kDebugInputLineHeight / 2}, kDebugInputSetSize, kDebugInputSetColor, &_setCaption);
    _setButton->SetAnchor({1, 1});
    _setButton->onClick.AddListener([this] { Set(); });
    for (int digit = 0; digit < 10; ++digit) {
        // Centres lie at x = 38 + 82 * digit, from 38 to 776, and y = -160, which leaves 16 units
        // below the field's line.
        Button& key = AddKey("Digit" + std::to_string(digit), std::to_string(digit),
                             {kDebugInputDigitWidth / 2 + static_cast<float>(digit) * kDebugInputDigitStep, -kDebugInputLineHeight * 1.5f - 16},
                             {kDebugInputDigitWidth, kDebugInputLineHeight}, kDebugInputKeyColor);
        key.SetAnchor({0, 1});
        // The digit is captured by value, since the loop variable is gone by the time a key is
        // clicked.
        key.onClick.AddListener([this, digit] { Type(digit); });
        _digits[static_cast<std::size_t>(digit)] = &key;
    }
}

Button& UI_DebugNumberInput::AddKey(const std::string& name, const std::string& captionText, Vector2 position,
                                    Vector2 size, Color color, Text** caption) {
    auto& key = _refs.row.AddChild<Button>(name);
    key.SetAnchor({0, 1});
    key.SetAnchoredPosition(position);
    key.SetSizeDelta(size);
    key.SetColor(color);
    auto& text = key.AddChild<Text>(_refs.fonts, "Caption");
    text.Stretch(6, 0, 6, 0);
    text.SetFontSize(44);
    text.SetFace(FontFace::SansBold);
    text.SetWrap(false);
    text.SetAutoShrink(true);
    text.SetText(captionText);
    if (caption != nullptr) {
        *caption = &text;
    }
    return key;
}

void UI_DebugNumberInput::Activated() {
    _typed.clear();
    // Looked up on each showing, so the caption follows a language changed in between.
    _setCaption->SetText(_refs.localization.Localize("debug_set", TextCase::Upper));
    Refresh();
}

void UI_DebugNumberInput::Type(int digit) {
    // A leading zero is replaced, so the field never reads "007".
    if (_typed == "0") {
        _typed.clear();
    }
    // Further digits are dropped. The limit also protects std::stoi in Set: nine digits fit a
    // 32-bit int, while ten can make it throw.
    if (_typed.size() < kMaxDigits) {
        _typed += static_cast<char>('0' + digit);
    }
    Refresh();
}

void UI_DebugNumberInput::Clear() {
    _typed.clear();
    Refresh();
}

void UI_DebugNumberInput::Set() {
    // Pressing Set with nothing typed passes 0, not the current value shown as placeholder.
    const int value = _typed.empty() ? 0 : std::stoi(_typed);
    _typed.clear();
    if (_refs.onSet) {
        _refs.onSet(value);
    }
    // Runs after the callback, so the placeholder shows the value the callback may just have
    // changed.
    Refresh();
}

void UI_DebugNumberInput::Refresh() {
    if (_typed.empty()) {
        // The current value is read only here, so a change made elsewhere appears at the next
        // Refresh. Without a currentValue callback it reads 0.
        _field->SetText(FormatText(_refs.localization.Localize(_refs.placeholderKey),
                                   {std::to_string(_refs.currentValue ? _refs.currentValue() : 0)}));
        _field->SetColor(kDebugInputPlaceholderColor);
        return;
    }
    _field->SetText(_typed);
    _field->SetColor(kDebugInputTypedColor);
}

}  // namespace tenfold
