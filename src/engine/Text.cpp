/*
 * Turns marked-up text into a picture and draws it as one quad, with inline sprites added as quads
 * of their own. CurrentSettings reduces the text and its style to a pixel-based key, and the
 * cached work is redone when that key differs from the stored one. Render lays out and draws the
 * letters in memory without needing the renderer, so Prepare can run it ahead of time. Draw then
 * uploads the waiting picture as a texture and reuses it. The caches are mutable because these
 * methods are const.
 */
#include "engine/Text.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/PixelImage.h"
#include "engine/RenderBackend.h"

namespace tenfold {
namespace {

// Alpha is left out on purpose: it is applied when the quad is drawn, so fading a text does not
// change the key and costs no new rendering.
std::uint32_t PackRgb(const Color& color) {
    return (std::uint32_t(Color::ToByte(color.r)) << 16) | (std::uint32_t(Color::ToByte(color.g)) << 8) |
           Color::ToByte(color.b);
}

}  // namespace

// The font library is held by reference and must outlive the text.
Text::Text(FontLibrary& fonts, std::string name) : UINode(std::move(name)), _fonts(fonts) {}

Text::Settings Text::CurrentSettings(float pixelsPerUnit) const {
    Settings settings;
    settings.text = _text;
    // At least 1, which also means a key never equals a default-constructed one (size 0), so the
    // first use always fits and renders.
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * pixelsPerUnit)));
    // Zero means no wrapping to the layout, so a rectangle narrower than a pixel is raised to 1 to
    // keep wrapping on.
    settings.maxWidth = _wrap ? std::max(1, static_cast<int>(std::floor(RectSize().x * pixelsPerUnit))) : 0;
    settings.face = _face;
    settings.alignment = _alignment;
    settings.upperCase = _upperCase;
    settings.lineSpacing = _lineSpacing;
    settings.rgb = PackRgb(_color);
    // Without a visible shadow its fields stay zero, so changing the colour or offset of a hidden
    // shadow redoes nothing.
    if (_shadowColor.a > 0.0f) {
        settings.shadowAlpha = Color::ToByte(_shadowColor.a);
        settings.shadowRgb = PackRgb(_shadowColor);
        settings.shadowX = static_cast<int>(std::lround(_shadowOffset.x * pixelsPerUnit));
        // Negated because canvas units run upwards and picture pixels downwards.
        settings.shadowY = static_cast<int>(std::lround(-_shadowOffset.y * pixelsPerUnit));
    }
    if (_autoShrink) {
        const Vector2 box = RectSize() * pixelsPerUnit;
        // The box is compared as well because the key holds no height, and no width when wrapping
        // is off. The input is stored at full size, before shrinking, so an unchanged text skips
        // the loop.
        if (!(settings == _shrinkInput) || box != _shrinkBox) {
            _shrinkInput = settings;
            _shrinkBox = box;
            // Shrink in steps until the text fits its rectangle both ways, but never below half its size.
            const int floor = std::max(1, settings.pixelSize / 2);
            while (settings.pixelSize > floor) {
                const TextLayoutResult layout = LayoutFor(settings);
                if (layout.width <= box.x + 0.5f && layout.height <= box.y + 0.5f) {
                    break;
                }
                // Integer steps of a tenth: 48 goes through 43, 38, 34, 30 and 27 to its floor of
                // 24. The floor is accepted without measuring, so the text may still overflow
                // there.
                settings.pixelSize = std::max(floor, settings.pixelSize * 9 / 10);
            }
            _shrunkPixelSize = settings.pixelSize;
        }
        settings.pixelSize = _shrunkPixelSize;
    }
    return settings;
}

TextLayoutResult Text::LayoutFor(const Settings& settings) const {
    TextLayoutSettings layout;
    layout.face = settings.face;
    layout.pixelSize = settings.pixelSize;
    layout.maxWidth = settings.maxWidth;
    layout.alignment = settings.alignment;
    layout.lineSpacing = settings.lineSpacing;
    layout.upperCase = settings.upperCase;
    layout.defaultColor = _color.WithAlpha(1.0f);
    if (_inlineSprites) {
        // Captures the set's pointer, not this text. The height check avoids dividing by zero, and
        // a 64 by 32 region gives an aspect of 2.
        layout.spriteAspect = [sprites = _inlineSprites](const std::string& name) {
            auto it = sprites->find(name);
            return it == sprites->end() || it->second.region.height <= 0
                       ? 0.0f
                       : it->second.region.width / it->second.region.height;
        };
    }
    return LayoutText(ParseRichText(settings.text), _fonts, layout);
}

TextLayoutResult Text::Measure(float pixelsPerUnit) const {
    Settings natural = CurrentSettings(pixelsPerUnit);
    // Puts back the full size that auto-shrinking may have reduced; the wrap width still comes
    // from the laid-out rectangle, so lay the node out first.
    natural.pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * pixelsPerUnit)));
    return LayoutFor(natural);
}

Vector2 Text::PreferredSize(float pixelsPerUnit) const {
    const TextLayoutResult layout = Measure(pixelsPerUnit);
    return Vector2{float(layout.width), float(layout.height)} / pixelsPerUnit;
}

float Text::CanvasPixelsPerUnit() const {
    const Canvas* canvas = Canvas::Under(*this);
    return canvas ? canvas->ScaleFactor() : 0.0f;
}

void Text::Prepare() const {
    const float pixelsPerUnit = CanvasPixelsPerUnit();
    if (pixelsPerUnit <= 0.0f || _text.empty()) {
        return;
    }
    const Settings settings = CurrentSettings(pixelsPerUnit);
    if (!(settings == _cachedSettings)) {
        Render(settings);
    }
}

bool Text::IsPrepared() const {
    const float pixelsPerUnit = CanvasPixelsPerUnit();
    // An empty text or one under no canvas is never reported as prepared, so code waiting on this
    // must not wait for those.
    return pixelsPerUnit > 0.0f && !_text.empty() && CurrentSettings(pixelsPerUnit) == _cachedSettings;
}

void Text::Render(const Settings& settings) const {
    // Stored before any early return, so a layout without letters also counts as done for this
    // key.
    _cachedSettings = settings;
    _cachedLayout = LayoutFor(settings);
    _cachedTexture.reset();
    _renderedPicture.reset();
    if (_cachedLayout.width <= 0 || _cachedLayout.height <= 0 || _cachedLayout.runs.empty()) {
        return;
    }
    // Room past the measured box for glyphs that reach beyond their advance (italics, a final "p"), and for the
    // shadow, which is drawn into the same picture so the text costs one blend a frame.
    const int padding = std::max(2, settings.pixelSize / 4);
    std::vector<std::pair<LaidOutRun, PixelImage>> rendered;
    // A hinted run drawn whole can come out a few pixels wider than its words measured one by one, so the picture
    // is made wide enough for what was drawn rather than cutting the end of a long line off.
    int width = _cachedLayout.width;
    for (const auto& run : _cachedLayout.runs) {
        TTF_Font* font = _fonts.Get(run.face, settings.pixelSize);
        if (!font || run.text.empty()) {
            continue;
        }
        const SDL_Color color{Color::ToByte(run.color.r), Color::ToByte(run.color.g), Color::ToByte(run.color.b), 255};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), color);
        if (!glyphs) {
            continue;
        }
        rendered.emplace_back(run, PixelImage::FromSurface(glyphs));
        width = std::max(width, run.x + rendered.back().second.Width());
        SDL_FreeSurface(glyphs);
    }
    PixelImage canvas(width + padding + std::abs(settings.shadowX),
                      _cachedLayout.height + padding + std::abs(settings.shadowY));
    // A shadow going left or up needs room before the letters. With shadowX at -3 the letters
    // start at 3 and the shadow at 0; with +3 the letters start at 0.
    const int originX = std::max(0, -settings.shadowX);
    const int originY = std::max(0, -settings.shadowY);
    if (settings.shadowAlpha > 0) {
        const Color shadow = _shadowColor;
        const float strength = static_cast<float>(settings.shadowAlpha) / 255.0f;
        // All shadows go down before any letters, so one run's shadow cannot darken its
        // neighbour's letters.
        for (const auto& [run, glyphs] : rendered) {
            canvas.DrawOver(glyphs, originX + run.x + settings.shadowX, originY + run.y + settings.shadowY, strength,
                            &shadow);
        }
    }
    for (const auto& [run, glyphs] : rendered) {
        canvas.DrawOver(glyphs, originX + run.x, originY + run.y);
    }
    _cachedOrigin = {static_cast<float>(originX), static_cast<float>(originY)};
    _renderedPicture = std::move(canvas);
}

void Text::Draw(RenderBackend& backend, const DrawState& state) const {
    const float alpha = _color.a * state.alpha;
    if (alpha <= 0.0f || _text.empty()) {
        return;
    }
    const Settings settings = CurrentSettings(state.pixelsPerUnit);
    // Also renders again when there are letters but neither picture nor texture; a layout holding
    // only sprites is exempt, or it would be redone every frame.
    if (!(settings == _cachedSettings) || (!_cachedTexture && !_renderedPicture && !_cachedLayout.runs.empty())) {
        Render(settings);
    }
    if (_renderedPicture) {
        _cachedTexture = backend.CreateTexture(*_renderedPicture);
        _renderedPicture.reset();
    }
    const Rect rect = LocalRect();
    // Measured from the layout rather than the texture, so padding and shadow do not push the text
    // out of alignment.
    const Vector2 size = Vector2{float(_cachedLayout.width), float(_cachedLayout.height)} / state.pixelsPerUnit;
    // One pixel of tolerance keeps rounding to whole pixels from counting as overflow.
    const float pixel = 1.0f / state.pixelsPerUnit;
    _overflowedWhenDrawn = size.x > rect.width + pixel || size.y > rect.height + pixel;
    float left = rect.x;
    if (!_wrap) {
        left = _alignment == TextAlignment::Left     ? rect.x
               : _alignment == TextAlignment::Center ? rect.x + (rect.width - size.x) * 0.5f
                                                     : rect.x + rect.width - size.x;
    } else if (size.x > rect.width) {
        // Wrapped lines carry their own x from the layout, so the block starts at the left edge. A
        // block wider than the rectangle is centred to spill equally: 120 in 100 starts 10 before
        // the edge.
        left = rect.x + (rect.width - size.x) * 0.5f;
    }
    // The y axis points up, so this is the upper edge of the text. In the middle case a height of
    // 100 and a text of 40 give rect.y + 70, leaving 30 above and below.
    const float top = _verticalAlignment == VerticalAlignment::Top      ? rect.y + rect.height
                      : _verticalAlignment == VerticalAlignment::Middle ? rect.y + (rect.height + size.y) * 0.5f
                                                                        : rect.y + size.y;
    auto toScreen = [&](float x, float y) { return state.toScreen.Apply({x, y}); };
    if (_cachedTexture) {
        const Rect source{0, 0, float(_cachedTexture->Width()), float(_cachedTexture->Height())};
        const Vector2 drawn = Vector2{source.width, source.height} / state.pixelsPerUnit;
        // Moves the quad back by the room kept for the shadow, so the letters and not the
        // picture's corner land on the aligned position.
        const float x = left - _cachedOrigin.x / state.pixelsPerUnit;
        const float y = top + _cachedOrigin.y / state.pixelsPerUnit;
        // The corners are top-left, top-right and bottom-left, each transformed separately. The
        // tint is white because the letters already carry their colours.
        backend.DrawQuad(*_cachedTexture, source, toScreen(x, y), toScreen(x + drawn.x, y), toScreen(x, y - drawn.y),
                         Color::White().WithAlpha(alpha));
    }
    if (!_inlineSprites) {
        return;
    }
    for (const auto& placed : _cachedLayout.sprites) {
        auto it = _inlineSprites->find(placed.name);
        // A sprite that is missing or not valid is skipped while the rest of the layout stays
        // where it is.
        if (it == _inlineSprites->end() || !it->second.IsValid()) {
            continue;
        }
        const float x = left + float(placed.x) / state.pixelsPerUnit;
        // Layout positions count down from the top in pixels, hence the subtraction.
        const float y = top - float(placed.y) / state.pixelsPerUnit;
        const float width = float(placed.width) / state.pixelsPerUnit;
        const float height = float(placed.height) / state.pixelsPerUnit;
        backend.DrawQuad(*it->second.texture, it->second.region, toScreen(x, y), toScreen(x + width, y),
                         toScreen(x, y - height), Color::White().WithAlpha(alpha));
    }
}

}  // namespace tenfold
