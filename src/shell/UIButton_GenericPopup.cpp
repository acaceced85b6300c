/*
 * Builds a button node with its caption and can repeat that from the stored parent, style and
 * name. The popup later changes text, size and listeners on the live nodes, and none of that goes
 * into the stored style.
 */
#include "shell/UIButton_GenericPopup.h"

namespace tenfold {
namespace {

// The caption sits on the button's face, above its lip.
constexpr float kCaptionLift = 6.0f;

}  // namespace

// Static because it runs while the base class is being initialised, before this object's members
// exist.
Button& UIButton_GenericPopup::MakeButton(UINode& parent, const GenericPopupButtonStyle& style,
                                          const std::string& name) {
    auto& button = parent.AddChild<Button>(name);
    button.SetSprite(style.sprite);
    button.SetType(ImageType::Sliced);
    button.SetColor(style.color);
    button.SetSizeDelta(style.size);
    return button;
}

UIButton_GenericPopup::UIButton_GenericPopup(UINode& parent, FontLibrary& fonts,
                                             const GenericPopupButtonStyle& style, std::string name)
    : ButtonElement(MakeButton(parent, style, name)), _parent(parent), _fonts(fonts), _style(style),
      _name(std::move(name)) {
    // The base is initialised before the members, so MakeButton has read the name by the time it
    // is moved into _name.
    auto& caption = ThisButton().AddChild<Text>(fonts, "Caption");
    // A bottom inset of 12 raises the caption's centre by 6.
    caption.Stretch(kCaptionMargin, kCaptionLift * 2.0f, kCaptionMargin, 0.0f);
    caption.SetFontSize(style.fontSize);
    caption.SetFace(FontFace::SansBold);
    caption.SetColor(style.textColor);
    // One unwrapped line keeps the measured width meaningful to ArrangeButtons, which scales
    // captions by it.
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    _textView = &caption;
}

// The copy starts with an empty caption and no listeners from the original.
std::unique_ptr<UIButton_GenericPopup> UIButton_GenericPopup::CloneUnderParent() const {
    return std::make_unique<UIButton_GenericPopup>(_parent, _fonts, _style, _name);
}

}  // namespace tenfold
