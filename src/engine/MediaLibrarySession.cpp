#include "engine/MediaLibrarySession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <mutex>

#include "engine/Log.h"

namespace tenfold {
namespace {

std::mutex gMutex;
int gHolders = 0;
bool gStarted = false;

}  // namespace

MediaLibrarySession::MediaLibrarySession() {
    std::lock_guard lock(gMutex);
    if (gHolders++ == 0) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Touches come as finger events and the mouse as mouse events; neither is copied into the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The software renderer draws into the window's own pixels; putting a GL renderer under them only adds a
        // copy per frame (and, headless, a whole software GL stack).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        gStarted = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        if (!gStarted) {
            Log::Error("MediaLibrarySession", std::string("SDL did not start: ") + SDL_GetError());
        } else {
            if (TTF_Init() != 0) {
                Log::Error("MediaLibrarySession", std::string("SDL_ttf did not start: ") + TTF_GetError());
            }
            if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
                Log::Warning("MediaLibrarySession", std::string("SDL_image has no PNG support: ") + IMG_GetError());
            }
        }
    }
    _ready = gStarted;
}

MediaLibrarySession::~MediaLibrarySession() {
    std::lock_guard lock(gMutex);
    if (--gHolders == 0 && gStarted) {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
        gStarted = false;
    }
}

void MediaLibrarySession::PreferHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

}  // namespace tenfold
