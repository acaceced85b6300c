#pragma once

#include <atomic>
#include <cstdint>

struct SDL_Texture;

namespace tenfold {

// A picture held by the renderer; owns its SDL texture.
class Texture {
public:
    Texture(SDL_Texture* handle, int width, int height)
        : _handle(handle), _width(width), _height(height), _serial(NextSerial()) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Texture* Handle() const { return _handle; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Unique for the whole run, unlike the handle, which SDL may hand out again after this texture is gone.
    std::uint64_t Serial() const { return _serial; }
    // Every pixel fully covers what is below, so it can be copied instead of blended.
    bool Opaque() const { return _opaque; }
    void SetOpaque(bool opaque) { _opaque = opaque; }

private:
    static std::uint64_t NextSerial() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    SDL_Texture* _handle;
    int _width;
    int _height;
    std::uint64_t _serial;
    bool _opaque = false;
};

}  // namespace tenfold
