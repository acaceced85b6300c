/*
 * Turns the image's local rectangle into textured quads or triangles for the render backend.
 * DrawTinted settles the tint, texture and source region, then picks the nine-slice, part-filled
 * or whole path. These end in DrawPart, which maps corners to the screen, except the radial fill,
 * which sends its own triangles. Local y grows upwards while texture y grows downwards, so the
 * slicing and filling code walks the two in opposite directions.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/RenderBackend.h"

namespace tenfold {

// The clamp keeps the cuts in DrawFilled from going negative and the radial sweep within one turn.
void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Draw(RenderBackend& backend, const DrawState& state) const { DrawTinted(backend, state, Color::White()); }

void Image::DrawTinted(RenderBackend& backend, const DrawState& state, const Color& multiplier) const {
    // Alpha is the product of three factors, so an image at 0.5 inside a state at 0.5 is drawn at
    // 0.25 when the multiplier is opaque.
    const Color tint = (_color * multiplier).WithAlpha(_color.a * multiplier.a * state.alpha);
    if (tint.a <= 0.0f) {
        return;
    }
    // Without a sprite the whole white texture is stretched over the rectangle, so the tint alone
    // gives the colour.
    const Texture& texture = _sprite.IsValid() ? *_sprite.texture : backend.WhiteTexture();
    const Rect source = _sprite.IsValid() ? _sprite.region
                                          : Rect{0, 0, float(texture.Width()), float(texture.Height())};
    // A sliced image without a sprite or without borders has nothing to slice and falls through to
    // the single quad.
    if (_type == ImageType::Sliced && _sprite.IsValid() && !_sprite.border.IsZero()) {
        DrawSliced(backend, state, tint);
    } else if (_type == ImageType::Filled) {
        DrawFilled(backend, state, texture, source, tint);
    } else {
        DrawPart(backend, state, texture, source, LocalRect(), tint);
    }
}

void Image::DrawPart(RenderBackend& backend, const DrawState& state, const Texture& texture, const Rect& source,
                     const Rect& local, const Color& tint) const {
    // Empty parts are dropped here, so DrawSliced can pass on the slices of a zero border, or a
    // middle squeezed to nothing, without checking them.
    if (source.width <= 0 || source.height <= 0 || local.width <= 0 || local.height <= 0) {
        return;
    }
    // The source's top-left pixel sits at the local rectangle's top-left corner (y up).
    const Vector2 topLeft = state.toScreen.Apply({local.x, local.y + local.height});
    // Three corners are enough: an affine transform keeps the rectangle a parallelogram, so the
    // fourth follows from them.
    const Vector2 topRight = state.toScreen.Apply({local.x + local.width, local.y + local.height});
    const Vector2 bottomLeft = state.toScreen.Apply({local.x, local.y});
    backend.DrawQuad(texture, source, topLeft, topRight, bottomLeft, tint);
}

void Image::DrawSliced(RenderBackend& backend, const DrawState& state, const Color& tint) const {
    const Rect rect = LocalRect();
    const SpriteBorder& border = _sprite.border;
    const Rect& region = _sprite.region;
    // A sprite pixel of border is a canvas unit; borders shrink together when the rectangle is smaller than both.
    float scale = 1.0f;
    const float needX = (border.left + border.right) * scale;
    const float needY = (border.top + border.bottom) * scale;
    // Borders of 20 and 20 in a width of 30 give a scale of 0.75, so each becomes 15 wide and the
    // middle column vanishes. The same scale applies to the top and bottom borders, which keeps
    // the corners in proportion.
    if (needX > rect.width && needX > 0) {
        scale *= rect.width / needX;
    }
    if (needY > rect.height && needY > 0) {
        scale *= rect.height / needY;
    }
    const float localX[4] = {rect.x, rect.x + border.left * scale, rect.x + rect.width - border.right * scale,
                             rect.x + rect.width};
    // Runs from top to bottom, so values fall while those of sourceY rise; entry n of both arrays
    // names the same cut.
    const float localY[4] = {rect.y + rect.height, rect.y + rect.height - border.top * scale,
                             rect.y + border.bottom * scale, rect.y};
    // The source cuts are not scaled: a shrunken border still shows all of its artwork, only
    // smaller.
    const float sourceX[4] = {region.x, region.x + border.left, region.x + region.width - border.right,
                              region.x + region.width};
    const float sourceY[4] = {region.y, region.y + border.top, region.y + region.height - border.bottom,
                              region.y + region.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) {
                continue;
            }
            const Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]};
            // The lower edge of a row is the next entry, because localY falls; the height is
            // therefore this entry minus the next.
            const Rect local{localX[column], localY[row + 1], localX[column + 1] - localX[column],
                             localY[row] - localY[row + 1]};
            DrawPart(backend, state, *_sprite.texture, source, local, tint);
        }
    }
}

void Image::DrawFilled(RenderBackend& backend, const DrawState& state, const Texture& texture, const Rect& source,
                       const Color& tint) const {
    if (_fillAmount <= 0.0f) {
        return;
    }
    if (_fillMethod == FillMethod::Radial360) {
        DrawRadial(backend, state, texture, source, tint);
        return;
    }
    // The rectangle and the source lose the same share, so the picture is cropped, not squeezed. A
    // width of 200 over a 50 pixel source at 0.25 keeps 50 units and 12.5 pixels; reversed, the
    // local part starts 150 further right and the source part 37.5.
    Rect local = LocalRect();
    Rect part = source;
    if (_fillMethod == FillMethod::Horizontal) {
        const float cut = local.width * (1.0f - _fillAmount);
        const float sourceCut = source.width * (1.0f - _fillAmount);
        local.width -= cut;
        part.width -= sourceCut;
        if (_fillReversed) {
            local.x += cut;
            part.x += sourceCut;
        }
    } else {
        const float cut = local.height * (1.0f - _fillAmount);
        const float sourceCut = source.height * (1.0f - _fillAmount);
        local.height -= cut;
        part.height -= sourceCut;
        // Reversed keeps the top: the local part moves up by the cut while the source stays at its
        // first row. Otherwise the bottom stays, so it is the source that skips its upper rows.
        if (_fillReversed) {
            local.y += cut;
        } else {
            part.y += sourceCut;
        }
    }
    DrawPart(backend, state, texture, part, local, tint);
}

void Image::DrawRadial(RenderBackend& backend, const DrawState& state, const Texture& texture, const Rect& source,
                       const Color& tint) const {
    const Rect rect = LocalRect();
    const Vector2 center = rect.Center();
    const float halfW = rect.width * 0.5f;
    const float halfH = rect.height * 0.5f;
    // A point on the rectangle's edge in a direction measured clockwise from straight up.
    auto edgePoint = [&](float radians) {
        // Sine for x and cosine for y make 0 point up and a quarter turn point right.
        const Vector2 direction{std::sin(radians), std::cos(radians)};
        // Each reach is the distance to the side met along that axis, and the nearer side wins. In
        // a 100 by 50 rectangle at 45 degrees they are about 70.7 and 35.4, so the point lies on
        // the top edge, 25 right of and 25 above the centre. The huge value stands in where the
        // direction never meets that pair of sides.
        const float reachX = direction.x != 0 ? halfW / std::abs(direction.x) : 1e9f;
        const float reachY = direction.y != 0 ? halfH / std::abs(direction.y) : 1e9f;
        return center + direction * std::min(reachX, reachY);
    };
    auto vertex = [&](Vector2 local) {
        // The subtraction from 1 turns y over, and dividing by the texture's size below turns
        // pixels into fractions of the texture.
        const Vector2 uvInRect{(local.x - rect.x) / rect.width, 1.0f - (local.y - rect.y) / rect.height};
        const Vector2 uv{(source.x + uvInRect.x * source.width) / float(texture.Width()),
                         (source.y + uvInRect.y * source.height) / float(texture.Height())};
        return GeometryVertex{state.toScreen.Apply(local), uv};
    };
    const float total = _fillAmount * 2.0f * std::numbers::pi_v<float>;
    // Even steps, plus the corners the sweep passes, so the filled shape keeps the rectangle's corners.
    std::vector<float> angles;
    // A full turn gets 72 steps of 5 degrees and a quarter gets 18; a tiny fill still gets one.
    const int steps = std::max(1, static_cast<int>(std::ceil(_fillAmount * 72.0f)));
    for (int i = 0; i <= steps; ++i) {
        angles.push_back(total * float(i) / float(steps));
    }
    // The clockwise angle from straight up to the top right corner: 45 degrees for a square, about
    // 63.4 for 100 by 50. The other three corners mirror it.
    const float cornerAngle = std::atan2(halfW, halfH);
    for (float corner : {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                         std::numbers::pi_v<float> + cornerAngle, 2.0f * std::numbers::pi_v<float> - cornerAngle}) {
        // Clockwise from the top for a normal fill, anticlockwise for a reversed one.
        const float swept = _fillReversed ? 2.0f * std::numbers::pi_v<float> - corner : corner;
        // A corner exactly at the end of the sweep is left out, since the last even step already
        // stands there.
        if (swept < total) {
            angles.push_back(swept);
        }
    }
    // The corners were appended after the even steps, and the triangles below join neighbours, so
    // the angles must be in order. A corner that coincides with a step only adds a triangle
    // without area.
    std::sort(angles.begin(), angles.end());
    std::vector<GeometryVertex> vertices;
    vertices.reserve(angles.size() * 3);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        // Negating the angle flips the sine but not the cosine, which mirrors the sweep to run
        // anticlockwise.
        const float from = _fillReversed ? -angles[i] : angles[i];
        const float to = _fillReversed ? -angles[i + 1] : angles[i + 1];
        vertices.push_back(vertex(center));
        vertices.push_back(vertex(edgePoint(from)));
        vertices.push_back(vertex(edgePoint(to)));
    }
    backend.DrawGeometry(&texture, vertices, tint);
}

}  // namespace tenfold
