#pragma once

namespace tenfold {

// Keeps SDL, SDL_image and SDL_ttf started while any holder lives; the last one to go shuts them down.
// Headless runs get the offscreen video and dummy audio drivers unless the environment names others.
class MediaLibrarySession {
public:
    MediaLibrarySession();
    MediaLibrarySession(const MediaLibrarySession&) = delete;
    MediaLibrarySession& operator=(const MediaLibrarySession&) = delete;
    ~MediaLibrarySession();

    bool IsReady() const { return _ready; }

    // Sets the headless drivers in the environment where none is named; for tests and the headless driver.
    static void PreferHeadlessDrivers();

private:
    bool _ready = false;
};

}  // namespace tenfold
