/*
 * Draws textures, solid blocks and triangles through an SDL renderer, and saves work when that
 * renderer runs in software. Scaled or turned pictures are baked into a cache and copied from
 * there. A frame can first be run as a fingerprint pass, in which the drawing calls only hash
 * their arguments and record where they would draw; BeginDamagedParts then limits the real pass to
 * the areas that changed. Both passes must issue the same calls in the same order, and the
 * forecasts made in the first must match the choices of the second. Present ends the frame and
 * ages the cache.
 */
#include "engine/RenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/Log.h"

namespace tenfold {
namespace {

// A cached picture unused for this many frames is let go.
constexpr std::uint64_t kKeepFrames = 90;
// About 64 MB of kept pictures at most: a few screens' worth.
constexpr std::size_t kPixelBudget = std::size_t(16) << 20;
// A picture is kept once it has been drawn at the same size and angle on this many frames in a row, so one in
// motion (slowing down at the end of an ease) is not kept anew every frame.
constexpr int kFramesBeforeBaking = 3;
// Pictures kept in one frame, beyond the first: the rest of a screenful that shows at once (the table and the bars
// as the loading screen goes) is drawn directly and kept over the next frames, so no one frame makes them all.
constexpr std::size_t kBakedPixelsPerFrame = std::size_t(1) << 19;
// Start value of both running hashes: the one over the whole pass and the one over a single call.
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;
// How far past its corners a drawn picture may reach: a turned one kept with a margin and centred to a whole pixel.
constexpr float kQuadReach = 3.0f;
// Margin for unturned blocks, fills and triangles. Rounding moves an edge by at most half a pixel,
// so one pixel covers it.
constexpr float kReach = 1.0f;

// A large block (a popup's dimmed background) is kept from its first frame: blending it as a fill costs several
// times what making its picture and blending that does, and a fading one keeps the same picture.
constexpr int kLargeSolidPixels = 256 * 256;

// Used by both the forecast and DrawSolid, so they agree. A 1920x1080 block is kept on its first
// frame, a 100x40 one on its third in a row.
int SolidFramesBeforeBaking(int width, int height) {
    return width * height >= kLargeSolidPixels ? 1 : kFramesBeforeBaking;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

// The fourth corner follows from the other three, as the quad is a parallelogram. All four are
// compared, since after a turn any of them can be the outermost.
Rect QuadBounds(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft) {
    const Vector2 bottomRight = topRight + bottomLeft - topLeft;
    const float left = std::min({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
    const float top = std::min({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
    const float right = std::max({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
    const float bottom = std::max({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
    return Grown({left, top, right - left, bottom - top}, kQuadReach);
}

// Needs at least one vertex; DrawGeometry returns on an empty list before it gets here.
Rect GeometryBounds(const std::vector<GeometryVertex>& vertices) {
    Vector2 low = vertices.front().position;
    Vector2 high = low;
    for (const auto& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Grown({low.x, low.y, high.x - low.x, high.y - low.y}, kReach);
}

SDL_Rect ToSdl(const Rect& rect) {
    return {int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
}

// Colour, alpha and blend mode stay on the SDL texture after a draw, so all three are set again
// before each copy. Blending is skipped only when both the picture and the tint are fully opaque:
// at a tint alpha of 128 even an opaque background has to blend.
void ApplyTint(const Texture& texture, const Color& tint) {
    SDL_Texture* handle = texture.Handle();
    SDL_SetTextureColorMod(handle, Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b));
    const std::uint8_t alpha = Color::ToByte(tint.a);
    SDL_SetTextureAlphaMod(handle, alpha);
    SDL_SetTextureBlendMode(handle, texture.Opaque() && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// An entry that has no picture yet counts as zero, so the eviction code can subtract it without a
// check.
std::size_t PixelsOf(const std::shared_ptr<Texture>& texture) {
    return texture ? std::size_t(texture->Width()) * std::size_t(texture->Height()) : 0;
}

// Declared ahead because the two functions call each other.
bool IsOpaque(SDL_Surface* surface);

// Converts the surface to read its alpha: for formats the direct reading below does not cover.
bool IsOpaqueConverted(SDL_Surface* surface) {
    // If the conversion fails the answer is no, and the picture is blended: slower, but it looks
    // right.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) {
        return false;
    }
    const bool opaque = IsOpaque(converted);
    SDL_FreeSurface(converted);
    return opaque;
}

// Read in the surface's own format, so nothing is copied: a picture with see-through corners answers at its first
// pixel, and only a fully opaque one (a background) is read whole.
bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat& format = *surface->format;
    if (format.Amask == 0) {
        // A colour key makes its pixels see-through without an alpha channel.
        return !SDL_HasColorKey(surface) || IsOpaqueConverted(surface);
    }
    if (format.BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
        return IsOpaqueConverted(surface);
    }
    const Uint32 alpha = format.Amask;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which can be larger than the width times four.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          std::size_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) != alpha) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// The picture cache and partial redraws are switched on for a software renderer only. If SDL
// cannot describe the renderer they stay off, and pictures are drawn directly.
RenderBackend::RenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    _cacheTransforms = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Vector2 RenderBackend::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The surface stays the caller's to free. A null surface or a failed creation gives a null
// texture. Opacity is worked out once here, as ApplyTint needs it on every draw.
std::shared_ptr<Texture> RenderBackend::CreateTexture(SDL_Surface* surface) const {
    if (!surface) {
        return nullptr;
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!handle) {
        Log::Warning("RenderBackend", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    auto texture = std::make_shared<Texture>(handle, surface->w, surface->h);
    texture->SetOpaque(IsOpaque(surface));
    return texture;
}

std::shared_ptr<Texture> RenderBackend::CreateTexture(const PixelImage& image) const {
    if (image.IsEmpty()) {
        return nullptr;
    }
    // A view of the image's own pixels: the texture is their only copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()),
                                                              image.Width(), image.Height(), 32, image.Width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    auto texture = CreateTexture(surface);
    // Frees only the surface's header; the bytes belong to the image.
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> RenderBackend::CreateRenderTarget(int width, int height) const {
    return CreateRenderTarget(width, height, SDL_PIXELFORMAT_ARGB8888);
}

// The new target is not marked opaque, so it is blended until the code that fills it says
// otherwise.
std::shared_ptr<Texture> RenderBackend::CreateRenderTarget(int width, int height, std::uint32_t pixelFormat) const {
    SDL_Texture* handle = SDL_CreateTexture(_renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!handle) {
        Log::Warning("RenderBackend", std::string("cannot make a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(handle, width, height);
}

// Takes the window's own pixel format, so copying the target to the screen needs no conversion.
// Without a window, or with an unknown format, it falls back to ARGB.
std::shared_ptr<Texture> RenderBackend::CreateScreenTarget() const {
    const Vector2 size = OutputSize();
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (format == SDL_PIXELFORMAT_UNKNOWN) {
        format = SDL_PIXELFORMAT_ARGB8888;
    }
    auto target = CreateRenderTarget(int(size.x), int(size.y), format);
    if (target) {
        target->SetOpaque(true);
    }
    return target;
}

// Lays the texture at the top left corner, unscaled, replacing what is there. The pushed clip is
// lifted for the copy and put back at the end.
void RenderBackend::CopyWhole(const Texture& texture) {
    ++_drawCalls;
    SDL_RenderSetClipRect(_renderer, nullptr);
    ApplyTint(texture, Color::White());
    SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE);
    if (_drawingParts && !_target) {
        for (const Rect& part : _damagedParts) {
            // Source and destination are the same rectangle because the picture sits at 0,0. It is
            // cut to the texture's size so that no pixel outside the texture is asked for.
            const SDL_Rect area = ToSdl(part.Intersection({0, 0, float(texture.Width()), float(texture.Height())}));
            SDL_RenderCopy(_renderer, texture.Handle(), &area, &area);
        }
    } else {
        ScreenDrawnWhole();
        const SDL_Rect at{0, 0, texture.Width(), texture.Height()};
        SDL_RenderCopy(_renderer, texture.Handle(), nullptr, &at);
    }
    ApplyClip();
}

// From here to EndHeldPictures, Cached notes each key it is asked for. The keys are kept rather
// than the textures, so holding them does not by itself keep a picture in memory.
void RenderBackend::BeginHeldPictures() {
    _held.clear();
    _collectingHeld = true;
}

void RenderBackend::EndHeldPictures() { _collectingHeld = false; }

// Marks the noted entries as used this frame although nothing drew them, so EvictUnused does not
// drop them while one finished picture stands in for their drawing. Call it more often than every
// kKeepFrames frames. Entries already gone are passed over, not made again.
void RenderBackend::HoldPictures() {
    for (const CacheKey& key : _held) {
        if (auto it = _cache.find(key); it != _cache.end()) {
            it->second.lastFrame = _frame;
        }
    }
}

void RenderBackend::SetRenderTarget(Texture* target) {
    if (_fingerprinting) {
        // 0 stands for the screen.
        Mix(target ? target->Serial() : 0);
        return;
    }
    _target = target;
    SDL_SetRenderTarget(_renderer, target ? target->Handle() : nullptr);
    // The clip set before belonged to the previous target, so the current one is applied to the
    // new.
    ApplyClip();
}

void RenderBackend::Clear(const Color& color) {
    if (_fingerprinting) {
        Mix(color);
        // A clear covers the whole output whatever clip is pushed, so the full size is recorded.
        NoteDrawn({0, 0, OutputSize().x, OutputSize().y});
        return;
    }
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    // SDL_RenderClear ignores the clip and would wipe the unchanged parts of the screen as well,
    // so each damaged part is filled instead. Blending is off so that the colour replaces the old
    // pixels even when its alpha is below 1.
    if (_drawingParts && !_target) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(_renderer, nullptr);
        for (const Rect& part : _damagedParts) {
            const SDL_Rect area = ToSdl(part);
            SDL_RenderFillRect(_renderer, &area);
        }
        ApplyClip();
        return;
    }
    // Clearing the screen starts a full redraw; clearing another target says nothing about what
    // the screen shows.
    if (!_target) {
        ScreenDrawnWhole();
    }
    SDL_RenderClear(_renderer);
}

void RenderBackend::Present() {
    SDL_RenderPresent(_renderer);
    _drawCallsLastFrame = _drawCalls;
    _drawCalls = 0;
    _bakedPixelsThisFrame = 0;
    // The frame number moves on before eviction, so an entry used in the frame just shown is
    // already one frame old there.
    ++_frame;
    EvictUnused();
}

// Starts the pass in which drawing calls are only hashed and recorded. It has to be closed with
// EndFingerprint before anything is drawn for real.
void RenderBackend::BeginFingerprint() {
    _fingerprinting = true;
    _fingerprint = kHashStart;
    _call = kHashStart;
    _damage.BeginRecording();
    // The forecast starts from the pixels already baked in this frame, for example by KeepStill,
    // so it meets the same budget as Cached will.
    _foreseenBakedPixels = _bakedPixelsThisFrame;
}

std::uint64_t RenderBackend::EndFingerprint() {
    _fingerprinting = false;
    // Says that the recorded calls describe the frame about to be drawn. The next full or partial
    // draw of the screen uses this up.
    _fingerprintTaken = true;
    // The size is part of the hash, so a resized window never passes for the same picture just
    // because its calls are equal.
    Mix(OutputSize().x);
    Mix(OutputSize().y);
    return _fingerprint;
}

void RenderBackend::Mix(std::uint64_t value) {
    // FNV-1a over the value's bytes, folded in a word at a time.
    _fingerprint = (_fingerprint ^ value) * 0x100000001b3ull;
    // Multiplying carries changes only towards the high bits; the shift brings them back down to
    // the low ones.
    _fingerprint ^= _fingerprint >> 29;
    _call = (_call ^ value) * 0x100000001b3ull;
    _call ^= _call >> 29;
}

// Ends the record of one drawing call. The hash in _call covers everything mixed since the
// previous call, clip and target changes included, and then starts afresh, while _fingerprint runs
// on through the pass.
void RenderBackend::NoteDrawn(const Rect& bounds, Drawn how) {
    const Rect touched = ClipOr(bounds).Intersection(bounds);
    Mix(touched);
    // The way of drawing is hashed too: a picture that passes from scaled to kept changes its hash
    // although its arguments are the same, and so counts as changed.
    Mix(std::uint64_t(how));
    _damage.Record(_call, touched, how == Drawn::Scaled);
    _call = kHashStart;
}

// Without a pushed clip the given rectangle itself is the limit. The rounding must stay equal to
// that of ApplyClip, or the recorded area and the drawn one would differ.
Rect RenderBackend::ClipOr(const Rect& whole) const {
    if (_clips.empty()) {
        return whole;
    }
    // Rounded as the renderer is given it.
    const Rect& clip = _clips.back();
    return {std::floor(clip.x), std::floor(clip.y), std::ceil(clip.width), std::ceil(clip.height)};
}

// Runs a drawing call once as it is, or, in a partial pass on the screen, once for each damaged
// part it touches. The draw function may therefore run several times or not at all, so it must
// hold nothing but the SDL call; counters and cache lookups belong outside.
template <class Draw>
void RenderBackend::OntoDamagedParts(const Rect& bounds, Draw draw) {
    if (!_drawingParts || _target) {
        draw();
        return;
    }
    const Rect clip = ClipOr(bounds);
    bool clipped = false;
    for (const Rect& part : _damagedParts) {
        // A part that the call does not reach, or that the clip hides, is passed over without
        // touching the renderer.
        const Rect area = part.Intersection(clip).Intersection(bounds);
        if (area.width <= 0.0f || area.height <= 0.0f) {
            continue;
        }
        // The part's own clip, whole pixels already, within the one pushed: the call draws exactly what it would
        // have drawn there on the whole screen.
        const SDL_Rect partClip = ToSdl(part.Intersection(clip));
        SDL_RenderSetClipRect(_renderer, &partClip);
        clipped = true;
        draw();
    }
    // The part clips replaced the pushed one, which later calls rely on.
    if (clipped) {
        ApplyClip();
    }
}

// The draw pass's choice between a kept picture and drawing anew, made ahead: a picture that starts to be kept
// looks a little different, so it must then be drawn anew wherever it shows.
bool RenderBackend::WillBeKept(const CacheKey& key, int framesBeforeBaking) const {
    // Looked up with find, since the forecast must not create entries: Cached counts the streak in
    // the real pass.
    const auto it = _cache.find(key);
    if (it != _cache.end() && it->second.baked) {
        return true;
    }
    // The streak Cached will arrive at. No entry, or one last used before the previous frame,
    // gives 1; one used in the previous frame gains 1; one already used in this frame stays as it
    // is. A picture with streak 2 from frame 10 reaches 3 in frame 11 and is due.
    const int streak = it == _cache.end() ? 1
                       : it->second.lastFrame + 1 >= _frame
                           ? it->second.streak + (it->second.lastFrame != _frame)
                           : 1;
    if (streak < framesBeforeBaking || !WithinFrameBudget(_foreseenBakedPixels, key)) {
        return false;
    }
    // Foreseen pictures use up the budget in call order, as the real ones will. A different order
    // in the real pass could put off a different picture.
    _foreseenBakedPixels += std::size_t(key.width) * std::size_t(key.height);
    return true;
}

// The first picture of a frame passes whatever its size, so one larger than the limit can still be
// kept. After a 700x700 one (490,000 pixels), a 200x200 one would come to 530,000, over the
// 524,288 allowed, and waits for a later frame.
bool RenderBackend::WithinFrameBudget(std::size_t bakedSoFar, const CacheKey& key) {
    return bakedSoFar == 0 || bakedSoFar + std::size_t(key.width) * std::size_t(key.height) <= kBakedPixelsPerFrame;
}

// Repeats the decisions of DrawQuad without drawing. The thresholds, the rounding and the fields
// of the key must be the same in both, or the record would describe a different picture from the
// one drawn.
RenderBackend::Drawn RenderBackend::HowDrawn(const Texture& texture, const Rect& source, Vector2 topLeft,
                                             Vector2 topRight, Vector2 bottomLeft, const Color& tint) const {
    const Vector2 across = topRight - topLeft;
    const Vector2 down = bottomLeft - topLeft;
    const float width = across.Length();
    const float height = down.Length();
    if (width <= 0.0f || height <= 0.0f) {
        return Drawn::Exactly;
    }
    // Offsets under a thousandth of a pixel are float noise from the matrices and count as
    // straight.
    if (std::abs(across.y) < 1e-3f && std::abs(down.x) < 1e-3f && across.x > 0 && down.y > 0) {
        return HowDrawnAxisAligned(texture, source, topLeft, {width, height}, tint, kFramesBeforeBaking);
    }
    // The sign of the cross product tells which way the corners turn. Across (10, 0) and down (0,
    // 10) give 100, not mirrored; down (0, -10) gives -100, mirrored.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    const float angle = std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    // Sizes are rounded to whole pixels and the angle to hundredths of a degree: 12.344 degrees
    // becomes 1234. Smaller differences share one kept picture.
    const CacheKey key{texture.Serial(),
                       static_cast<int>(std::lround(source.x)),
                       static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)),
                       static_cast<int>(std::lround(source.height)),
                       static_cast<int>(std::lround(width)),
                       static_cast<int>(std::lround(height)),
                       static_cast<int>(std::lround(angle * 100.0f)),
                       mirrored};
    return _cacheTransforms && WillBeKept(key, kFramesBeforeBaking) ? Drawn::Kept : Drawn::Scaled;
}

RenderBackend::Drawn RenderBackend::HowDrawnAxisAligned(const Texture& texture, const Rect& source, Vector2 topLeft,
                                                        Vector2 size, const Color& tint,
                                                        int framesBeforeBaking) const {
    const float left = std::round(topLeft.x);
    const float top = std::round(topLeft.y);
    // The right edge is rounded, not the width: from x = 10.4 with width 20.3 the edges fall on 10
    // and 31, so the width is 21. DrawAxisAligned does the same.
    const int width = int(std::round(topLeft.x + size.x) - left);
    const int height = int(std::round(topLeft.y + size.y) - top);
    if (width <= 0 || height <= 0) {
        return Drawn::Exactly;
    }
    // The white texture is recognised by its address, and its source rectangle does not matter.
    // The key holds the tint's colour instead, without its alpha. A block that is not kept is
    // drawn as a fill, which scales nothing, so it counts as exact.
    if (&texture == _white.get()) {
        const std::uint32_t packed = (std::uint32_t(Color::ToByte(tint.r)) << 24) |
                                     (std::uint32_t(Color::ToByte(tint.g)) << 16) |
                                     (std::uint32_t(Color::ToByte(tint.b)) << 8) | 1u;
        const CacheKey key{_white->Serial(), 0, 0, 0, 0, width, height, 0, false, packed};
        return _cacheTransforms && WillBeKept(key, SolidFramesBeforeBaking(width, height)) ? Drawn::Kept
                                                                                          : Drawn::Exactly;
    }
    const CacheKey key{texture.Serial(),
                       static_cast<int>(std::lround(source.x)),
                       static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)),
                       static_cast<int>(std::lround(source.height)),
                       width,
                       height,
                       0,
                       false};
    // At its own size a picture is copied straight from its texture and never cached.
    if (width == key.sourceWidth && height == key.sourceHeight) {
        return Drawn::Exactly;
    }
    return _cacheTransforms && WillBeKept(key, framesBeforeBaking) ? Drawn::Kept : Drawn::Scaled;
}

// Called as a full redraw of the screen begins. After a fingerprint, its record becomes the
// picture shown, to compare the next frame with. Without one nothing is known about the new
// picture, so the old record is dropped rather than compared with a screen that no longer matches
// it.
void RenderBackend::ScreenDrawnWhole() {
    if (_fingerprintTaken) {
        _damage.Shown();
        _shownSize = OutputSize();
        _fingerprintTaken = false;
    } else {
        _damage.ForgetShown();
    }
}

// Starts a partial redraw and returns true, or returns false when the caller must draw the whole
// screen. It needs the software renderer, a fingerprint of this frame, an unchanged output size,
// and a list of parts from the damage record. The record is asked last, once the cheaper
// conditions hold.
bool RenderBackend::BeginDamagedParts() {
    _damagedParts.clear();
    const Vector2 size = OutputSize();
    _drawingParts = _cacheTransforms && _fingerprintTaken && size == _shownSize &&
                    _damage.Damaged(_damagedParts, {0, 0, size.x, size.y});
    if (!_drawingParts) {
        _damagedParts.clear();
        return false;
    }
    // The new record counts as shown from here on, so the caller has to go through all the frame's
    // calls before EndDamagedParts; a call left out would stay missing on the screen.
    _damage.Shown();
    _fingerprintTaken = false;
    return true;
}

void RenderBackend::EndDamagedParts() { _drawingParts = false; }

// The exact bits are hashed, so even the smallest change in a float shows, and 0.0 and -0.0 count
// as different.
void RenderBackend::Mix(float value) { Mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }

void RenderBackend::Mix(const Color& color) {
    for (float channel : {color.r, color.g, color.b, color.a}) {
        Mix(channel);
    }
}

void RenderBackend::Mix(const Rect& rect) {
    for (float value : {rect.x, rect.y, rect.width, rect.height}) {
        Mix(value);
    }
}

// Walks the cache only on every 30th frame, so an entry goes 91 to 120 frames after its last use:
// at frame 120 one last used in frame 29 is dropped, one from frame 30 stays until frame 150.
// Entries that only hold a streak are cleared out too.
void RenderBackend::EvictUnused() {
    if (_frame % 30 != 0) {
        return;
    }
    std::erase_if(_cache, [this](const auto& entry) {
        if (entry.second.lastFrame + kKeepFrames >= _frame) {
            return false;
        }
        // Counted off here, while the entry still has its picture.
        _cachedPixels -= PixelsOf(entry.second.baked);
        return true;
    });
}

// Drops the longest unused pictures until the total fits. The limit is 16,777,216 pixels, room for
// eight pictures of 1920x1080. Each round searches the whole cache, which is acceptable as it runs
// only after a bake.
void RenderBackend::EvictOverBudget() {
    while (_cachedPixels > kPixelBudget) {
        auto oldest = _cache.end();
        for (auto it = _cache.begin(); it != _cache.end(); ++it) {
            // Entries without a picture would free nothing, so they are not candidates.
            if (it->second.baked && (oldest == _cache.end() || it->second.lastFrame < oldest->second.lastFrame)) {
                oldest = it;
            }
        }
        // With no picture left the count should be zero; setting it ends the loop, which could not
        // make progress otherwise.
        if (oldest == _cache.end()) {
            _cachedPixels = 0;
            return;
        }
        _cachedPixels -= PixelsOf(oldest->second.baked);
        _cache.erase(oldest);
    }
}

// Makes the picture that later draws copy, with scale, angle and mirroring already in it. It can
// run in the middle of drawing to another target, so it puts the target and the clip back. Null
// means no target could be made, and the caller then draws directly.
std::shared_ptr<Texture> RenderBackend::Bake(const Texture& texture, const CacheKey& key) {
    // A solid's colour always has its lowest bit set, so 0 here surely means a textured picture.
    if (key.solidColor != 0) {
        return BakeSolid(key);
    }
    const float radians = static_cast<float>(key.centiDegrees) / 100.0f * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::abs(std::cos(radians));
    const float sine = std::abs(std::sin(radians));
    // A turned picture gets a pixel of room on each side for its smoothed edges.
    const int margin = key.centiDegrees == 0 ? 0 : 2;
    // The box that encloses the turned picture. For 100x50 at 30 degrees: 86.6 + 25 rounds up to
    // 112 and 50 + 43.3 to 94; with the margin the box is 114x96.
    const int boxWidth = static_cast<int>(std::ceil(key.width * cosine + key.height * sine)) + margin;
    const int boxHeight = static_cast<int>(std::ceil(key.width * sine + key.height * cosine)) + margin;
    // An opaque picture kept unturned keeps its own format; anything with see-through parts needs the alpha.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (margin == 0 && texture.Opaque()) {
        SDL_QueryTexture(texture.Handle(), &format, nullptr, nullptr, nullptr);
    }
    auto baked = CreateRenderTarget(boxWidth, boxHeight, format);
    if (!baked) {
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, baked->Handle());
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (margin != 0) {
        // An unturned copy fills the whole box and replaces every pixel; a turned one leaves corners to clear.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
    }
    // Copied as they are, alpha included, so edges keep their colour when the baked picture is blended later.
    ApplyTint(texture, Color::White());
    SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE);
    const SDL_Rect src{key.sourceX, key.sourceY, key.sourceWidth, key.sourceHeight};
    // Centred in the box: a picture 100 wide in a box of 114 starts at 7. Unturned, the box equals
    // the picture and the offset is 0.
    const SDL_FRect dst{(boxWidth - key.width) * 0.5f, (boxHeight - key.height) * 0.5f, float(key.width),
                        float(key.height)};
    if (key.centiDegrees == 0 && !key.mirrored) {
        // The plain copy scales as a direct draw does, and several times faster than the turning one.
        SDL_RenderCopyF(_renderer, texture.Handle(), &src, &dst);
    } else {
        SDL_RenderCopyExF(_renderer, texture.Handle(), &src, &dst, key.centiDegrees / 100.0, nullptr,
                          key.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, previous);
    ApplyClip();
    // Turned pictures have clear corners and are never opaque. The pixels are read back only when
    // the texture as a whole is not known to be opaque, since reading is slow; one region of an
    // atlas can still be solid.
    baked->SetOpaque(margin == 0 && (texture.Opaque() || IsScaledCopyOpaque(texture, src, *baked)));
    return baked;
}

// Checks whichever of the two is smaller: a 512x512 region shrunk to 100x100 is judged from the
// 10,000 baked pixels, not from 262,144.
bool RenderBackend::IsScaledCopyOpaque(const Texture& texture, const SDL_Rect& source, const Texture& baked) {
    if (std::size_t(source.w) * source.h >= std::size_t(baked.Width()) * baked.Height()) {
        return IsTargetOpaque(baked);
    }
    // A stretched picture is read at its source's smaller size: an opaque region scales to opaque pixels, and one
    // that is not is blended, which is never wrong.
    auto region = CreateRenderTarget(source.w, source.h);
    if (!region) {
        return false;
    }
    // The region is copied with blending off, so its alpha arrives unchanged in the new target and
    // can be read there.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, region->Handle());
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, texture.Handle(), &source, nullptr);
    SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, previous);
    ApplyClip();
    return IsTargetOpaque(*region);
}

// Three corners fix a parallelogram, so the quad can be scaled, turned or mirrored. Straight ones
// go to DrawAxisAligned; the others are copied from the cache once kept there, and are turned by
// SDL on each draw until then.
void RenderBackend::DrawQuad(const Texture& texture, const Rect& source, Vector2 topLeft, Vector2 topRight,
                             Vector2 bottomLeft, const Color& tint) {
    if (tint.a <= 0.0f) {
        return;
    }
    if (_fingerprinting) {
        Mix(texture.Serial());
        Mix(source);
        for (Vector2 corner : {topLeft, topRight, bottomLeft}) {
            Mix(corner.x);
            Mix(corner.y);
        }
        Mix(tint);
        // Recorded with the wider margin even for a straight quad, as the recorded area may be
        // larger than what is drawn but not smaller.
        NoteDrawn(QuadBounds(topLeft, topRight, bottomLeft), HowDrawn(texture, source, topLeft, topRight, bottomLeft, tint));
        return;
    }
    const Vector2 across = topRight - topLeft;
    const Vector2 down = bottomLeft - topLeft;
    const float width = across.Length();
    const float height = down.Length();
    // A quad without area has no direction to take an angle from.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    const bool axisAligned = std::abs(across.y) < 1e-3f && std::abs(down.x) < 1e-3f;
    // Both directions must be positive; a mirrored or half-turned quad is straight too, but needs
    // the turning path below.
    if (axisAligned && across.x > 0 && down.y > 0) {
        DrawAxisAligned(texture, source, topLeft, {width, height}, tint, kFramesBeforeBaking);
        return;
    }
    const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    ++_drawCalls;
    // A mirror shows as the corners turning the other way round; SDL mirrors the picture before rotating it.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    // The angle is that of the top edge, so a mirror only has to reverse the downward side, hence
    // the vertical flip. A left-right mirror has across (-10, 0): turned by 180 degrees and
    // flipped vertically, it comes out right.
    const float angle = std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    const Vector2 center = topLeft + across * 0.5f + down * 0.5f;
    if (_cacheTransforms) {
        const CacheKey key{texture.Serial(),
                           src.x,
                           src.y,
                           src.w,
                           src.h,
                           static_cast<int>(std::lround(width)),
                           static_cast<int>(std::lround(height)),
                           static_cast<int>(std::lround(angle * 100.0f)),
                           mirrored};
        // Null until the picture has been still for long enough, or while this frame's budget is
        // spent; the direct draw below then takes over.
        if (auto baked = Cached(texture, key, kFramesBeforeBaking)) {
            ApplyTint(*baked, tint);
            // The kept picture is placed on whole pixels, so it can sit up to half a pixel from
            // the exact centre but is copied without resampling.
            const SDL_FRect at{std::round(center.x - baked->Width() * 0.5f), std::round(center.y - baked->Height() * 0.5f),
                               float(baked->Width()), float(baked->Height())};
            OntoDamagedParts(QuadBounds(topLeft, topRight, bottomLeft),
                             [&] { SDL_RenderCopyF(_renderer, baked->Handle(), nullptr, &at); });
            return;
        }
    }
    ApplyTint(texture, tint);
    // SDL turns a picture about the middle of its destination, so this is the unturned rectangle
    // around the quad's centre.
    const SDL_FRect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    OntoDamagedParts(QuadBounds(topLeft, topRight, bottomLeft), [&] {
        SDL_RenderCopyExF(_renderer, texture.Handle(), &src, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    });
}

// For pictures known not to move: they are kept from their first draw instead of the third, as far
// as the frame's budget allows.
void RenderBackend::DrawStill(const Texture& texture, const Rect& source, const Rect& destination,
                              const Color& tint) {
    if (tint.a <= 0.0f) {
        return;
    }
    if (_fingerprinting) {
        Mix(texture.Serial());
        Mix(source);
        Mix(destination);
        Mix(tint);
        NoteDrawn(Grown(destination, kReach),
                  HowDrawnAxisAligned(texture, source, destination.Min(), destination.Size(), tint, 1));
        return;
    }
    if (destination.width > 0.0f && destination.height > 0.0f) {
        DrawAxisAligned(texture, source, {destination.x, destination.y}, {destination.width, destination.height}, tint,
                        1);
    }
}

// Bakes a picture ahead of its first appearance, without drawing or counting a draw call. It does
// nothing in a fingerprint pass, which must leave the cache as it is. The frame's budget can put
// the bake off, and then only a later call or draw makes it.
void RenderBackend::KeepStill(const Texture& texture, const Rect& source, const Rect& destination) {
    if (_cacheTransforms && !_fingerprinting && destination.width > 0.0f && destination.height > 0.0f) {
        DrawAxisAligned(texture, source, {destination.x, destination.y}, {destination.width, destination.height},
                        Color::White(), 1, true);
    }
}

void RenderBackend::DrawAxisAligned(const Texture& texture, const Rect& source, Vector2 topLeft, Vector2 size,
                                    const Color& tint, int framesBeforeBaking, bool keepOnly) {
    const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    if (!keepOnly) {
        ++_drawCalls;
    }
    // Whole pixels, rounded edge by edge, so pieces drawn side by side (a nine-sliced panel) meet exactly.
    const float left = std::round(topLeft.x);
    const float top = std::round(topLeft.y);
    const SDL_FRect dst{left, top, std::round(topLeft.x + size.x) - left, std::round(topLeft.y + size.y) - top};
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    // At its own size a kept picture would only be a second copy of the same pixels.
    const bool unscaled = int(dst.w) == src.w && int(dst.h) == src.h;
    const CacheKey key{texture.Serial(), src.x, src.y, src.w, src.h, int(dst.w), int(dst.h), 0, false};
    if (keepOnly) {
        // Solid blocks are cached by colour in DrawSolid, so a key without a colour would never be
        // looked up for them.
        if (!unscaled && &texture != _white.get()) {
            Cached(texture, key, framesBeforeBaking);
        }
        return;
    }
    if (&texture == _white.get()) {
        DrawSolid({dst.x, dst.y, dst.w, dst.h}, tint);
        return;
    }
    const Rect bounds = Grown({dst.x, dst.y, dst.w, dst.h}, kReach);
    if (!unscaled && _cacheTransforms) {
        // The key holds no tint, so a fade or a colour change goes on using the same picture.
        if (auto baked = Cached(texture, key, framesBeforeBaking)) {
            ApplyTint(*baked, tint);
            const SDL_FRect at{dst.x, dst.y, float(baked->Width()), float(baked->Height())};
            OntoDamagedParts(bounds, [&] { SDL_RenderCopyF(_renderer, baked->Handle(), nullptr, &at); });
            return;
        }
    }
    ApplyTint(texture, tint);
    OntoDamagedParts(bounds, [&] { SDL_RenderCopyF(_renderer, texture.Handle(), &src, &dst); });
}

std::shared_ptr<Texture> RenderBackend::BakeSolid(const CacheKey& key) {
    // Without an alpha channel, so the block is blended at one alpha for all its pixels, SDL's fastest blend.
    SDL_Texture* handle =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, key.width, key.height);
    if (!handle) {
        return nullptr;
    }
    // Drops the marker byte: 0xFF800001 becomes 0xFF8000, which is red, green, blue.
    const Uint32 pixel = (key.solidColor >> 8) & 0xFFFFFF;
    // One row serves every line: a block 1920 wide needs 7,680 bytes here instead of about 8 MB
    // for the full height.
    std::vector<Uint32> row(std::size_t(key.width), pixel);
    for (int y = 0; y < key.height; ++y) {
        const SDL_Rect line{0, y, key.width, 1};
        SDL_UpdateTexture(handle, &line, row.data(), key.width * 4);
    }
    auto baked = std::make_shared<Texture>(handle, key.width, key.height);
    baked->SetOpaque(true);
    return baked;
}

// Reads the whole target back, which is slow, so it is done once per bake and the answer stays
// with the picture. A failed read counts as not opaque, which costs speed only.
bool RenderBackend::IsTargetOpaque(const Texture& target) {
    // The middle of a nine-sliced panel is solid even when its corners are not; copying it beats blending it.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, target.Handle());
    std::vector<Uint32> pixels(std::size_t(target.Width()) * target.Height());
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                           target.Width() * 4) == 0;
    SDL_SetRenderTarget(_renderer, previous);
    ApplyClip();
    return read && std::all_of(pixels.begin(), pixels.end(), [](Uint32 pixel) { return (pixel >> 24) == 0xFF; });
}

// Reached only for the white texture, so _white exists here. DrawAxisAligned has already rounded
// the rectangle to whole pixels, so the casts to int lose nothing.
void RenderBackend::DrawSolid(const Rect& rect, const Color& color) {
    if (_cacheTransforms) {
        // A blended fill runs pixel by pixel in software; a picture of the block in its colour blends much faster.
        // The colour without its alpha (a fade reuses the block), with the lowest bit set so it is never 0.
        const std::uint32_t packed = (std::uint32_t(Color::ToByte(color.r)) << 24) |
                                     (std::uint32_t(Color::ToByte(color.g)) << 16) |
                                     (std::uint32_t(Color::ToByte(color.b)) << 8) | 1u;
        const CacheKey key{_white->Serial(), 0, 0, 0, 0, int(rect.width), int(rect.height), 0, false, packed};
        if (auto baked = Cached(*_white, key, SolidFramesBeforeBaking(int(rect.width), int(rect.height)))) {
            // The colour is in the picture already; only the alpha is still to be applied.
            ApplyTint(*baked, Color::White().WithAlpha(color.a));
            const SDL_FRect at{rect.x, rect.y, float(baked->Width()), float(baked->Height())};
            OntoDamagedParts(Grown(rect, kReach), [&] { SDL_RenderCopyF(_renderer, baked->Handle(), nullptr, &at); });
            return;
        }
    }
    FillRect(rect, color);
}

// Returns the kept picture, or null while there is none. A lookup also counts as a use: it keeps
// the entry from eviction and carries its streak on, so call it only for a picture that is being
// drawn or should be kept.
std::shared_ptr<Texture> RenderBackend::Cached(const Texture& texture, const CacheKey& key, int framesBeforeBaking) {
    if (_collectingHeld) {
        _held.push_back(key);
    }
    // Creates the entry on the first request, so there is a place to count the streak before any
    // picture exists.
    CacheEntry& entry = _cache[key];
    if (entry.baked) {
        entry.lastFrame = _frame;
        return entry.baked;
    }
    // Counts frames, not draws: a picture drawn five times in one frame gains 1. A frame without
    // it starts the count again. WillBeKept repeats this rule and has to change with it.
    entry.streak = entry.lastFrame + 1 >= _frame ? entry.streak + (entry.lastFrame != _frame) : 1;
    entry.lastFrame = _frame;
    if (entry.streak >= framesBeforeBaking && WithinFrameBudget(_bakedPixelsThisFrame, key)) {
        entry.baked = Bake(texture, key);
        // The frame's budget counts the drawn size, as the forecast does; the memory total on the
        // next line counts the baked box with its margin.
        _bakedPixelsThisFrame += std::size_t(key.width) * std::size_t(key.height);
        _cachedPixels += PixelsOf(entry.baked);
        // The entry just baked is the newest, so it is never the one evicted.
        std::shared_ptr<Texture> baked = entry.baked;
        EvictOverBudget();
        return baked;
    }
    return entry.baked;
}

// Each three vertices in a row make one triangle, since no index list is passed. A null texture
// gives plain coloured shapes.
void RenderBackend::DrawGeometry(const Texture* texture, const std::vector<GeometryVertex>& vertices,
                                 const Color& tint) {
    if (vertices.empty() || tint.a <= 0.0f) {
        return;
    }
    if (_fingerprinting) {
        Mix(texture ? texture->Serial() : 0);
        for (const auto& vertex : vertices) {
            Mix(vertex.position.x);
            Mix(vertex.position.y);
            Mix(vertex.uv.x);
            Mix(vertex.uv.y);
        }
        Mix(tint);
        NoteDrawn(GeometryBounds(vertices));
        return;
    }
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    // The tint goes into the vertices because SDL ignores a texture's colour and alpha settings
    // when it draws geometry.
    const SDL_Color color{Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b), Color::ToByte(tint.a)};
    for (const auto& vertex : vertices) {
        converted.push_back(SDL_Vertex{{vertex.position.x, vertex.position.y}, color, {vertex.uv.x, vertex.uv.y}});
    }
    ++_drawCalls;
    OntoDamagedParts(GeometryBounds(vertices), [&] {
        SDL_RenderGeometry(_renderer, texture ? texture->Handle() : nullptr, converted.data(),
                           static_cast<int>(converted.size()), nullptr, 0);
    });
}

// Draws the rectangle at its exact position, without rounding, and bypasses the cache.
void RenderBackend::FillRect(const Rect& rect, const Color& color) {
    if (color.a <= 0.0f) {
        return;
    }
    if (_fingerprinting) {
        Mix(rect);
        Mix(color);
        NoteDrawn(Grown(rect, kReach));
        return;
    }
    const std::uint8_t alpha = Color::ToByte(color.a);
    // An opaque colour replaces what is below, which the software renderer fills many times faster than it blends.
    SDL_SetRenderDrawBlendMode(_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), alpha);
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    ++_drawCalls;
    OntoDamagedParts(Grown(rect, kReach), [&] { SDL_RenderFillRectF(_renderer, &area); });
    // Shapes drawn without a texture take the renderer's blend mode too.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Made on first use and kept for good. Drawing code compares addresses with this one texture to
// tell solid blocks from pictures, so it must not be replaced while the backend is in use.
const Texture& RenderBackend::WhiteTexture() {
    if (!_white) {
        PixelImage image(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                image.SetPixel(x, y, Color::White());
            }
        }
        _white = CreateTexture(image);
    }
    return *_white;
}

// A nested clip is cut to the one around it, so an inner viewport can never draw outside its outer
// one. Each push needs its own PopClip.
void RenderBackend::PushClip(const Rect& rect) {
    // Kept through a fingerprint too, for where each call can draw.
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersection(rect));
    if (_fingerprinting) {
        Mix(rect);
        return;
    }
    ApplyClip();
}

void RenderBackend::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
    if (_fingerprinting) {
        // Marks the pop, so a draw moved from inside a clip to after it changes the hash.
        Mix(std::uint64_t{0x9e37});
        return;
    }
    ApplyClip();
}

// Gives SDL the innermost clip, or none. Code that set a clip or target of its own calls this
// afterwards to return to the pushed state.
void RenderBackend::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rect& clip = _clips.back();
    const SDL_Rect area{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                        static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
    SDL_RenderSetClipRect(_renderer, &area);
}

// Reads the current render target at the size of the output. Any failure gives an empty image,
// which callers can test with IsEmpty.
PixelImage RenderBackend::ReadPixels() const {
    const Vector2 size = OutputSize();
    PixelImage image(static_cast<int>(size.x), static_cast<int>(size.y));
    if (image.IsEmpty()) {
        return image;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return {};
    }
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Log::Warning("RenderBackend", std::string("cannot read the screen: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return {};
    }
    // The screen has no transparency; the read-back alpha means nothing. Bytes in RGBA order, alpha last.
    for (int y = 0; y < surface->h; ++y) {
        // Stepped by pitch, as a row can be longer than its pixels.
        std::uint8_t* row = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            row[std::size_t(x) * 4 + 3] = 0xFF;
        }
    }
    image = PixelImage::FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

// False when the screen could not be read as well as when the file could not be written.
bool RenderBackend::SaveScreenshot(const std::filesystem::path& file) const {
    const PixelImage image = ReadPixels();
    return !image.IsEmpty() && image.SavePng(file);
}

}  // namespace tenfold
