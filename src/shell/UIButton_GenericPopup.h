#pragma once

#include <memory>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "services/ButtonElement.h"

namespace tenfold {

// How a popup button looks; copies of a pooled button share it.
struct GenericPopupButtonStyle {
    Sprite sprite;
    Color color = Color::White();
    Vector2 size{380, 150};
    float fontSize = 54.0f;
    Color textColor = Color::White();
};

// A button of the information popup with one caption. It builds its own nodes under a parent, so the popup can
// make copies of a pool's first button when it needs more.
class UIButton_GenericPopup : public ButtonElement {
public:
    UIButton_GenericPopup(UINode& parent, FontLibrary& fonts, const GenericPopupButtonStyle& style,
                          std::string name);

    Text& TextView() const { return *_textView; }
    const GenericPopupButtonStyle& Style() const { return _style; }

    // Canvas units kept free on each side of the caption.
    static constexpr float kCaptionMargin = 28.0f;

    // A new button of the same look under the same parent.
    std::unique_ptr<UIButton_GenericPopup> CloneUnderParent() const;

private:
    static Button& MakeButton(UINode& parent, const GenericPopupButtonStyle& style, const std::string& name);

    UINode& _parent;
    FontLibrary& _fonts;
    GenericPopupButtonStyle _style;
    std::string _name;
    Text* _textView;
};

}  // namespace tenfold
