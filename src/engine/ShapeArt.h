#pragma once

#include "engine/Color.h"
#include "engine/PixelImage.h"
#include "engine/Sprite.h"

namespace tenfold {

// Fill of a shape: a vertical gradient from its top colour to its bottom one.
struct ShapeFill {
    Color top = Color::White();
    Color bottom = Color::White();
};

// Smooth-edged shapes drawn in code, for panels, buttons, badges and shadows; no art is loaded for them.
namespace ShapeArt {

PixelImage RoundedRect(int width, int height, float radius, ShapeFill fill, float borderWidth = 0.0f,
                       Color borderColor = Color::Clear());
// A blurred rounded rectangle, for drop shadows; `blur` pixels of soft edge inside the image's margin.
PixelImage SoftShadow(int width, int height, float radius, float blur, Color color);
PixelImage Circle(int diameter, ShapeFill fill, float borderWidth = 0.0f, Color borderColor = Color::Clear());
// A diagonal cross of two rounded bars, for close buttons.
PixelImage Cross(int size, float thickness, Color color);
// A soft round glow fading out from the centre, for particles.
PixelImage Glow(int diameter, Color color);
// A full-screen backdrop: a vertical gradient with a darkening towards the edges.
PixelImage Backdrop(int width, int height, Color top, Color bottom, float vignette);

// Lays one image over another at a pixel position.
void Compose(PixelImage& target, const PixelImage& layer, int x, int y);

// The nine-slice border of a rounded shape of that radius.
SpriteBorder BorderFor(float radius);

}  // namespace ShapeArt

}  // namespace tenfold
