#pragma once

#include "engine/Image.h"
#include "engine/Text.h"

namespace tenfold::QuillonGraphicExtensions {

// The graphic's colour with its alpha replaced.
inline void SetAlpha(Image& graphic, float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }
inline void SetAlpha(Text& graphic, float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }

}  // namespace tenfold::QuillonGraphicExtensions
