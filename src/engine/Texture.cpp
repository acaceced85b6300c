/*
 * Frees the owned SDL texture, which has to happen before its renderer is destroyed.
 */
#include "engine/Texture.h"

#include <SDL.h>

namespace tenfold {

Texture::~Texture() {
    if (_handle) {
        SDL_DestroyTexture(_handle);
    }
}

}  // namespace tenfold
