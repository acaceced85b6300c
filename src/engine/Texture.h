#pragma once

struct SDL_Texture;

namespace tenfold {

// A picture held by the renderer; owns its SDL texture.
class Texture {
public:
    Texture(SDL_Texture* handle, int width, int height) : _handle(handle), _width(width), _height(height) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Texture* Handle() const { return _handle; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    SDL_Texture* _handle;
    int _width;
    int _height;
};

}  // namespace tenfold
