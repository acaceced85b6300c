#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/GameArguments.h"
#include "app/GameArt.h"
#include "app/GameComposition.h"
#include "app/SeedListsAhead.h"
#include "engine/Log.h"
#include "engine/PlayerFolderLock.h"
#include "engine/PreferredLocales.h"
#include "flow/DefaultThemeLoader.h"
#include "flow/LoadAfterSplash.h"
#include "shell/menu/CustomVersionCode_Quillon.h"

namespace {

constexpr const char* kOwner = "Main";
constexpr float kLongestFrame = 0.1f;
// How long a calm loop sleeps at most: what no routine, tween or input announces (a condition a routine waits on,
// a result from a worker) is looked at again this often.
constexpr float kLongestCalmWait = 0.1f;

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

int main(int argc, char** argv) {
    const auto arguments = tenfold::GameArguments::Parse(argc, argv);
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "tenfold: %s\n%s", arguments.error.c_str(), tenfold::GameArguments::Usage());
        return 2;
    }
    if (arguments.help) {
        std::fputs(tenfold::GameArguments::Usage(), stdout);
        return 0;
    }
    if (arguments.version) {
        std::printf("Tenfold %s (build %d)\n", TENFOLD_VERSION,
                    tenfold::CustomVersionCode_Quillon::GetVersionCode(TENFOLD_VERSION));
        return 0;
    }
    const std::filesystem::path playerFolder = arguments.dataDir.value_or(PlayerFolder());
    const tenfold::PlayerFolderLock folderLock(playerFolder);
    if (folderLock.LockState() == tenfold::PlayerFolderLock::State::HeldByAnotherCopy) {
        tenfold::Log::Error(kOwner, "Tenfold is already running with this player folder; this copy closes untouched");
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tenfold", "Tenfold is already running.", nullptr);
        return 1;
    }
    tenfold::ApplicationOptions options;
    options.demo = false;
    options.qaDevice = arguments.qaDevice;
    options.systemLocales = tenfold::PreferredLocales();
    // The bars' art is painted and the seed lists are read on threads of their own from here on, while the window
    // opens and the splash shows; the theme's pictures, which the cards are made from, decode as soon as the store
    // exists.
    tenfold::GameArt art;
    tenfold::SeedListsAhead seedLists;
    tenfold::Application application({playerFolder, DataFolder(), AssetsFolder()}, options);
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
        .loadMainScene =
            [&] {
                game = std::make_unique<tenfold::GameComposition>(application, art, seedLists, AssetsFolder());
                application.PutOffDrawing();
            },
        .isMainSceneReady = [&] { return art.IsPainted() && seedLists.IsRead(); },
    });
    Uint64 previous = SDL_GetTicks64();
    while (!application.QuitRequested()) {
        const Uint64 now = SDL_GetTicks64();
        const float deltaTime = static_cast<float>(now - previous) / 1000.0f;
        previous = now;
        application.Step(deltaTime < kLongestFrame ? deltaTime : kLongestFrame);
        // Without vsync (the software renderer) the loop rests to keep to the frame rate asked for.
        const Uint64 frameMilliseconds = 1000 / Uint64(application.Frames().TargetFrameRate());
        const Uint64 spent = SDL_GetTicks64() - now;
        const Uint64 frameLeft = spent < frameMilliseconds ? frameMilliseconds - spent : 0;
        if (application.IsCalm()) {
            // Nothing moved: sleep until input comes or a routine is due, instead of drawing the same picture.
            const auto due = static_cast<Uint64>(application.SecondsUntilDue(kLongestCalmWait) * 1000.0f);
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max(due, frameLeft)));
        } else if (frameLeft > 0) {
            SDL_Delay(static_cast<Uint32>(frameLeft));
        }
    }
    application.Shutdown();
    tenfold::Log::Info(kOwner, "closed cleanly");
    return 0;
}
