#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/FontLibrary.h"
#include "engine/PixelImage.h"
#include "engine/Sprite.h"
#include "engine/TextLayout.h"
#include "engine/UINode.h"

namespace tenfold {

enum class VerticalAlignment { Top, Middle, Bottom };

// Sprites that texts may show inline with <sprite name="...">.
using InlineSpriteSet = std::map<std::string, Sprite, std::less<>>;

// Marked-up text of the UI layer drawn into its rectangle. The text is rendered once into a texture at the screen's
// pixel size and drawn from there until it, its style or the screen's scale changes.
class Text : public UINode {
public:
    explicit Text(FontLibrary& fonts, std::string name = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The font size in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetFace(FontFace face) { _face = face; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    void SetVerticalAlignment(VerticalAlignment alignment) { _verticalAlignment = alignment; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetUpperCase(bool upperCase) { _upperCase = upperCase; }
    // Shrinks the font until the text fits the rectangle.
    void SetAutoShrink(bool shrink) { _autoShrink = shrink; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    void SetInlineSprites(const InlineSpriteSet* sprites) { _inlineSprites = sprites; }
    // A soft shadow under the letters, offset in canvas units; alpha 0 for none.
    void SetShadow(const Color& color, Vector2 offset) {
        _shadowColor = color;
        _shadowOffset = offset;
    }

    // The layout at a given scale (pixels per canvas unit) at the full font size, before any shrinking.
    TextLayoutResult Measure(float pixelsPerUnit) const;
    // The size the text needs in canvas units at that scale.
    Vector2 PreferredSize(float pixelsPerUnit) const;
    // The scale of the canvas the text is under (pixels per canvas unit), 0 while it is under none.
    float CanvasPixelsPerUnit() const;

    // Fits, lays out and draws the letters now, at the scale of the canvas the text is under, so that its first
    // frame on screen only hands the picture over: a screen about to open spreads that work over earlier frames.
    // Nothing is kept that a later change of the text, its style, its rectangle or the scale would not redo.
    void Prepare() const;
    // Whether the letters for the text as it now stands are laid out and drawn, so its next draw only hands them on.
    bool IsPrepared() const;

    void Draw(RenderBackend& backend, const DrawState& state) const override;
    // Whether the text as last drawn, after any shrinking, spilled out of its rectangle.
    bool OverflowedWhenDrawn() const { return _overflowedWhenDrawn; }

private:
    struct Settings {
        std::string text;
        int pixelSize = 0;
        int maxWidth = 0;
        FontFace face = FontFace::Sans;
        TextAlignment alignment = TextAlignment::Left;
        bool upperCase = false;
        float lineSpacing = 1.0f;
        std::uint32_t rgb = 0;
        std::uint32_t shadowRgb = 0;
        int shadowAlpha = 0;
        // Shadow offset in pixels, y down.
        int shadowX = 0;
        int shadowY = 0;
        bool operator==(const Settings&) const = default;
    };

    Settings CurrentSettings(float pixelsPerUnit) const;
    TextLayoutResult LayoutFor(const Settings& settings) const;
    void Render(const Settings& settings) const;

    FontLibrary& _fonts;
    std::string _text;
    float _fontSize = 48.0f;
    FontFace _face = FontFace::Sans;
    Color _color = Color::White();
    TextAlignment _alignment = TextAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;
    bool _wrap = true;
    bool _upperCase = false;
    bool _autoShrink = false;
    float _lineSpacing = 1.0f;
    const InlineSpriteSet* _inlineSprites = nullptr;
    Color _shadowColor = Color::Clear();
    Vector2 _shadowOffset;

    // The last fit of an auto-shrinking text, so it is not measured again every frame.
    mutable Settings _shrinkInput;
    mutable Vector2 _shrinkBox;
    mutable int _shrunkPixelSize = 0;
    mutable Settings _cachedSettings;
    mutable TextLayoutResult _cachedLayout;
    mutable std::shared_ptr<Texture> _cachedTexture;
    // Letters drawn for the cached settings and not yet handed to the renderer.
    mutable std::optional<PixelImage> _renderedPicture;
    mutable bool _overflowedWhenDrawn = false;
    // Where the text's own top-left lies in the cached picture, in pixels.
    mutable Vector2 _cachedOrigin;
};

}  // namespace tenfold
