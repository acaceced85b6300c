#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/Color.h"
#include "engine/FrameDamage.h"
#include "engine/PixelImage.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace tenfold {

// One corner of a textured triangle list: a window-pixel position and a texture coordinate (0..1).
struct GeometryVertex {
    Vector2 position;
    Vector2 uv;
};

// The drawing calls of the game over SDL_Renderer. Positions are window pixels, y down.
//
// The software renderer scales and rotates pictures slowly, every frame anew. So on it, a picture drawn at the same
// size and angle two frames running is drawn once into a texture of exactly that size, which later frames copy
// pixel for pixel; pictures unused for a while are dropped, and the least recently used ones go first when they
// take too much memory. Few are made in any one frame: a screenful that shows at once is kept over the next few.
class RenderBackend {
public:
    explicit RenderBackend(SDL_Renderer* renderer);
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    SDL_Renderer* Handle() const { return _renderer; }
    Vector2 OutputSize() const;

    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface) const;
    std::shared_ptr<Texture> CreateTexture(const PixelImage& image) const;
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height) const;
    // One in the given SDL pixel format: copies between pictures of one format take the software renderer's
    // quickest paths.
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height, std::uint32_t pixelFormat) const;
    // Draws into the texture until called again with nullptr (the window).
    void SetRenderTarget(Texture* target);

    void Clear(const Color& color);
    void Present();

    // Draws a region of a texture onto the parallelogram whose corners for the region's top-left, top-right and
    // bottom-left are given; rotation and mirroring follow from them.
    void DrawQuad(const Texture& texture, const Rect& source, Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft,
                  const Color& tint);
    // A picture that stays put for many frames (the table under the cards): on the software renderer it is kept
    // at its size from its first draw, rather than scaled anew on the few frames that prove it still.
    void DrawStill(const Texture& texture, const Rect& source, const Rect& destination, const Color& tint);
    // Makes the kept copy a DrawStill with these arguments will use, without drawing: on a quiet frame before the
    // picture first shows, so that frame need not make it.
    void KeepStill(const Texture& texture, const Rect& source, const Rect& destination);
    void DrawGeometry(const Texture* texture, const std::vector<GeometryVertex>& vertices, const Color& tint);
    void FillRect(const Rect& rect, const Color& color);
    // A plain white texture, for shapes drawn in a colour alone.
    const Texture& WhiteTexture();

    // Clips drawing to the rectangle, within any clip already pushed.
    void PushClip(const Rect& rect);
    void PopClip();

    // While a fingerprint is taken, draw calls draw nothing and only add to it. Textures never change their pixels
    // once made (each has its own serial), so two frames with one fingerprint would show the same picture and the
    // second need not be drawn.
    void BeginFingerprint();
    std::uint64_t EndFingerprint();
    bool IsFingerprinting() const { return _fingerprinting; }
    // The fingerprint of the draw calls so far in this one.
    std::uint64_t RunningFingerprint() const { return _fingerprint; }

    // Whether pictures are kept at their drawn size (the software renderer), where keeping pays.
    bool KeepsPictures() const { return _cacheTransforms; }
    // A target of the window's size and pixel format, whose copy onto the window is a plain copy of its pixels.
    std::shared_ptr<Texture> CreateScreenTarget() const;
    // Copies a whole picture onto the target at its top-left corner as it is, whatever clip is set.
    void CopyWhole(const Texture& texture);
    // The kept pictures drawn between Begin and End stay kept while HoldPictures is called each frame, although
    // they are not drawn: they show through a picture made of them.
    void BeginHeldPictures();
    void EndHeldPictures();
    void HoldPictures();

    // On the software renderer, whose window keeps its pixels from frame to frame: right after a fingerprint, the
    // drawing calls up to EndDamagedParts touch only the pixels where that frame differs from the one on screen.
    // False, and everything is drawn, when the screen's pixels are not known or most of them changed.
    bool BeginDamagedParts();
    void EndDamagedParts();
    // The parts of the last frame drawn in parts.
    const std::vector<Rect>& DamagedParts() const { return _damagedParts; }

    PixelImage ReadPixels() const;
    bool SaveScreenshot(const std::filesystem::path& file) const;

    // Draw calls of the last presented frame, for the frame-time figures.
    int DrawCallsLastFrame() const { return _drawCallsLastFrame; }
    // Pixels held by kept pictures.
    std::size_t CachedPixels() const { return _cachedPixels; }

private:
    struct CacheKey {
        std::uint64_t texture;
        int sourceX, sourceY, sourceWidth, sourceHeight;
        int width, height;
        int centiDegrees;
        bool mirrored;
        // A plain colour block carries its colour in the picture (0 for textures, tinted when drawn).
        std::uint32_t solidColor = 0;
        auto operator<=>(const CacheKey&) const = default;
    };
    struct CacheEntry {
        std::shared_ptr<Texture> baked;
        std::uint64_t lastFrame = 0;
        int streak = 0;
    };

    void Mix(std::uint64_t value);
    void Mix(float value);
    void Mix(const Color& color);
    void Mix(const Rect& rect);
    // How the drawing pass will draw a picture: a kept picture looks a little different from one scaled anew,
    // and one scaled anew comes out exactly the same only when it is drawn whole.
    enum class Drawn : std::uint8_t { Exactly, Scaled, Kept };
    // Ends one draw call of a fingerprint: what it drew, and where it can touch the window within the clip.
    void NoteDrawn(const Rect& bounds, Drawn how = Drawn::Exactly);
    Rect ClipOr(const Rect& whole) const;
    template <class Draw>
    void OntoDamagedParts(const Rect& bounds, Draw draw);
    // A drawing pass is about to cover the whole window.
    void ScreenDrawnWhole();
    bool WillBeKept(const CacheKey& key, int framesBeforeBaking) const;
    static bool WithinFrameBudget(std::size_t bakedSoFar, const CacheKey& key);
    Drawn HowDrawn(const Texture& texture, const Rect& source, Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft,
                   const Color& tint) const;
    Drawn HowDrawnAxisAligned(const Texture& texture, const Rect& source, Vector2 topLeft, Vector2 size,
                              const Color& tint, int framesBeforeBaking) const;
    void ApplyClip();
    std::shared_ptr<Texture> Bake(const Texture& texture, const CacheKey& key);
    std::shared_ptr<Texture> Cached(const Texture& texture, const CacheKey& key, int framesBeforeBaking);
    void DrawSolid(const Rect& rect, const Color& color);
    std::shared_ptr<Texture> BakeSolid(const CacheKey& key);
    bool IsTargetOpaque(const Texture& target);
    bool IsScaledCopyOpaque(const Texture& texture, const SDL_Rect& source, const Texture& baked);
    void DrawAxisAligned(const Texture& texture, const Rect& source, Vector2 topLeft, Vector2 size, const Color& tint,
                         int framesBeforeBaking, bool keepOnly = false);
    void EvictUnused();
    void EvictOverBudget();

    SDL_Renderer* _renderer;
    bool _fingerprinting = false;
    std::uint64_t _fingerprint = 0;
    // What the current draw call of a fingerprint draws.
    std::uint64_t _call = 0;
    FrameDamage _damage;
    bool _fingerprintTaken = false;
    Vector2 _shownSize;
    bool _drawingParts = false;
    std::vector<Rect> _damagedParts;
    Texture* _target = nullptr;
    std::vector<Rect> _clips;
    std::shared_ptr<Texture> _white;
    bool _cacheTransforms = false;
    std::map<CacheKey, CacheEntry> _cache;
    bool _collectingHeld = false;
    std::vector<CacheKey> _held;
    std::size_t _cachedPixels = 0;
    std::size_t _bakedPixelsThisFrame = 0;
    // The same count as the fingerprint foresees it, call by call in the order the frame will draw them.
    mutable std::size_t _foreseenBakedPixels = 0;
    std::uint64_t _frame = 2;
    int _drawCalls = 0;
    int _drawCallsLastFrame = 0;
};

}  // namespace tenfold
