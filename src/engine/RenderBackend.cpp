#include "engine/RenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

#include "engine/Log.h"

namespace tenfold {
namespace {

constexpr const char* kOwner = "RenderBackend";

void ApplyTint(SDL_Texture* texture, const Color& tint) {
    SDL_SetTextureColorMod(texture, Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(tint.a));
}

}  // namespace

Vector2 RenderBackend::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::shared_ptr<Texture> RenderBackend::CreateTexture(SDL_Surface* surface) const {
    if (!surface) {
        return nullptr;
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!handle) {
        Log::Warning(kOwner, std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(handle, surface->w, surface->h);
}

std::shared_ptr<Texture> RenderBackend::CreateTexture(const PixelImage& image) const {
    SDL_Surface* surface = image.ToSurface();
    auto texture = CreateTexture(surface);
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> RenderBackend::CreateRenderTarget(int width, int height) const {
    SDL_Texture* handle =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!handle) {
        Log::Warning(kOwner, std::string("cannot make a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(handle, width, height);
}

void RenderBackend::SetRenderTarget(Texture* target) {
    SDL_SetRenderTarget(_renderer, target ? target->Handle() : nullptr);
    ApplyClip();
}

void RenderBackend::Clear(const Color& color) {
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    SDL_RenderClear(_renderer);
}

void RenderBackend::Present() {
    SDL_RenderPresent(_renderer);
    _drawCallsLastFrame = _drawCalls;
    _drawCalls = 0;
}

void RenderBackend::DrawQuad(const Texture& texture, const Rect& source, Vector2 topLeft, Vector2 topRight,
                             Vector2 bottomLeft, const Color& tint) {
    if (tint.a <= 0.0f) {
        return;
    }
    const Vector2 across = topRight - topLeft;
    const Vector2 down = bottomLeft - topLeft;
    const float width = across.Length();
    const float height = down.Length();
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    ApplyTint(texture.Handle(), tint);
    const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    ++_drawCalls;
    const bool axisAligned = std::abs(across.y) < 1e-3f && std::abs(down.x) < 1e-3f;
    if (axisAligned && across.x > 0 && down.y > 0) {
        const SDL_FRect dst{topLeft.x, topLeft.y, width, height};
        SDL_RenderCopyF(_renderer, texture.Handle(), &src, &dst);
        return;
    }
    // A mirror shows as the corners turning the other way round; SDL mirrors the picture before rotating it.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    const float angle = std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    const Vector2 center = topLeft + across * 0.5f + down * 0.5f;
    const SDL_FRect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    SDL_RenderCopyExF(_renderer, texture.Handle(), &src, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void RenderBackend::DrawGeometry(const Texture* texture, const std::vector<GeometryVertex>& vertices,
                                 const Color& tint) {
    if (vertices.empty() || tint.a <= 0.0f) {
        return;
    }
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    const SDL_Color color{Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b), Color::ToByte(tint.a)};
    for (const auto& vertex : vertices) {
        converted.push_back(SDL_Vertex{{vertex.position.x, vertex.position.y}, color, {vertex.uv.x, vertex.uv.y}});
    }
    ++_drawCalls;
    SDL_RenderGeometry(_renderer, texture ? texture->Handle() : nullptr, converted.data(),
                       static_cast<int>(converted.size()), nullptr, 0);
}

void RenderBackend::FillRect(const Rect& rect, const Color& color) {
    if (color.a <= 0.0f) {
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    ++_drawCalls;
    SDL_RenderFillRectF(_renderer, &area);
}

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

void RenderBackend::PushClip(const Rect& rect) {
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersection(rect));
    ApplyClip();
}

void RenderBackend::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
    ApplyClip();
}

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
        Log::Warning(kOwner, std::string("cannot read the screen: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return {};
    }
    image = PixelImage::FromSurface(surface);
    SDL_FreeSurface(surface);
    // The screen has no transparency; the read-back alpha means nothing.
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            image.SetPixel(x, y, image.GetPixel(x, y).WithAlpha(1.0f));
        }
    }
    return image;
}

bool RenderBackend::SaveScreenshot(const std::filesystem::path& file) const {
    const PixelImage image = ReadPixels();
    return !image.IsEmpty() && image.SavePng(file);
}

}  // namespace tenfold
