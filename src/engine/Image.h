#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/UINode.h"

namespace tenfold {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture of the UI layer drawn into its rectangle: whole, nine-sliced, or filled part way (progress bars, timers).
// With no sprite it is a plain block of its colour.
class Image : public UINode {
public:
    using UINode::UINode;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Horizontal fills from the left unless reversed; vertical from the bottom; radial clockwise from the top.
    void SetFillReversed(bool reversed) { _fillReversed = reversed; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // A sliced image may leave out its middle, for a frame or a shadow whose middle is covered anyway.
    void SetFillCenter(bool fill) { _fillCenter = fill; }

    void Draw(RenderBackend& backend, const DrawState& state) const override;

protected:
    void DrawTinted(RenderBackend& backend, const DrawState& state, const Color& multiplier) const;

private:
    void DrawPart(RenderBackend& backend, const DrawState& state, const Texture& texture, const Rect& source,
                  const Rect& local, const Color& tint) const;
    void DrawSliced(RenderBackend& backend, const DrawState& state, const Color& tint) const;
    void DrawFilled(RenderBackend& backend, const DrawState& state, const Texture& texture, const Rect& source,
                    const Color& tint) const;
    void DrawRadial(RenderBackend& backend, const DrawState& state, const Texture& texture, const Rect& source,
                    const Color& tint) const;

    Sprite _sprite;
    Color _color;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
    float _fillAmount = 1.0f;
    bool _fillCenter = true;
};

}  // namespace tenfold
