#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/GameComposition.h"
#include "app/GameArt.h"
#include "engine/Log.h"
#include "flow/DefaultThemeLoader.h"
#include "flow/LoadAfterSplash.h"

namespace {

constexpr const char* kOwner = "Main";
constexpr float kLongestFrame = 0.1f;
// Without vsync (the software renderer) the loop rests to about 60 frames a second.
constexpr Uint64 kFrameMilliseconds = 16;

std::filesystem::path PlayerFolder() {
    if (char* path = SDL_GetPrefPath("Tenfold", "Tenfold")) {
        std::filesystem::path folder(path);
        SDL_free(path);
        return folder;
    }
    return std::filesystem::temp_directory_path() / "tenfold";
}

std::filesystem::path BaseFolder() {
    std::filesystem::path folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder;
}

std::filesystem::path DataFolder() {
    const std::filesystem::path shipped = BaseFolder() / "data";
    if (std::filesystem::exists(shipped / "remote_config.json")) {
        return shipped;
    }
    return TENFOLD_SOURCE_DATA_DIR;
}

// The art tool writes next to the binaries' folder: build/<preset>/assets beside build/<preset>/bin.
std::filesystem::path AssetsFolder() { return BaseFolder() / ".." / "assets"; }

}  // namespace

int main(int, char**) {
    tenfold::ApplicationOptions options;
    options.demo = false;
    // The game's art is made ahead, out of the frame that composes the game: the cards in the background from the
    // first moment, the bars in a frame of the splash; the theme's pictures decode as soon as the store exists.
    tenfold::GameArt art(AssetsFolder());
    tenfold::Application application({PlayerFolder(), DataFolder(), AssetsFolder()}, options);
    if (!application.MainWindow().IsOpen()) {
        tenfold::Log::Error(kOwner, "no window could be opened; nothing to show");
        return 1;
    }
    tenfold::DefaultThemeLoader::Preload(application.Assets());
    // The splash is on screen from the first frame; the game is made behind it a moment later.
    std::unique_ptr<tenfold::GameComposition> game;
    tenfold::LoadAfterSplash splash({
        .canvas = application.MainScene().UI(),
        .fonts = application.Fonts(),
        .routines = application.Routines(),
        .loadMainScene = [&] { game = std::make_unique<tenfold::GameComposition>(application, art, AssetsFolder()); },
        .prepareMainScene = [&] { art.Bars(&application.MainWindow().Backend()); },
    });
    Uint64 previous = SDL_GetTicks64();
    while (!application.QuitRequested()) {
        const Uint64 now = SDL_GetTicks64();
        const float deltaTime = static_cast<float>(now - previous) / 1000.0f;
        previous = now;
        application.Step(deltaTime < kLongestFrame ? deltaTime : kLongestFrame);
        const Uint64 spent = SDL_GetTicks64() - now;
        if (spent < kFrameMilliseconds) {
            SDL_Delay(static_cast<Uint32>(kFrameMilliseconds - spent));
        }
    }
    application.Shutdown();
    tenfold::Log::Info(kOwner, "closed cleanly");
    return 0;
}
