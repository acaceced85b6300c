/*
 * Builds the round menu button and forwards its press to the callback given at construction.
 */
#include "board/buttons/UIButton_Menu.h"

namespace tenfold {
namespace {

constexpr float kGlyphInset = 16.0f;

}  // namespace

// Static because the button must exist before the ButtonElement base, which takes it as its
// argument.
Button& UIButton_Menu::MakeButton(UINode& parent, const BarArt& art) {
    auto& button = parent.AddChild<Button>("UIButton_Menu");
    button.SetSizeDelta({kSize, kSize});
    button.SetSprite(art.menuFace);
    button.SetColor(art.menuFace.IsValid() ? Color::White() : Color::FromRgb(0x3A5580));
    button.SetPressedScale(0.92f);
    auto& glyph = button.AddChild<Image>("Glyph");
    // The second and fourth insets become 20 and 12; their sum stays 32, so the glyph is shifted
    // without being resized.
    glyph.Stretch(kGlyphInset, kGlyphInset + 4, kGlyphInset, kGlyphInset - 4);
    glyph.SetSprite(art.menuGlyph);
    glyph.SetColor(art.menuGlyph.IsValid() ? Color::White() : Color::Clear());
    return button;
}

UIButton_Menu::UIButton_Menu(UINode& parent, const BarArt& art, std::function<void()> onClicked)
    : ButtonElement(MakeButton(parent, art)), _onClicked(std::move(onClicked)) {}

void UIButton_Menu::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (_onClicked) {
        _onClicked();
    }
}

}  // namespace tenfold
