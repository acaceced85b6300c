#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/Application.h"
#include "engine/Log.h"

namespace {

constexpr const char* kOwner = "Main";
constexpr int kWindowWidth = 720;
constexpr int kWindowHeight = 1280;
constexpr float kLongestFrame = 0.1f;

std::filesystem::path PlayerFolder() {
    if (char* path = SDL_GetPrefPath("Tenfold", "Tenfold")) {
        std::filesystem::path folder(path);
        SDL_free(path);
        return folder;
    }
    return std::filesystem::temp_directory_path() / "tenfold";
}

std::filesystem::path DataFolder() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path shipped = std::filesystem::path(base) / "data";
        SDL_free(base);
        if (std::filesystem::exists(shipped / "remote_config.json")) {
            return shipped;
        }
    }
    return TENFOLD_SOURCE_DATA_DIR;
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        tenfold::Log::Error(kOwner, std::string("SDL could not start: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Tenfold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        tenfold::Log::Error(kOwner, std::string("no window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    {
        tenfold::Application application({PlayerFolder(), DataFolder()});
        Uint64 previous = SDL_GetPerformanceCounter();
        while (!application.Frames().QuitRequested()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) {
                    application.Frames().RequestQuit();
                }
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const float deltaTime = static_cast<float>(now - previous) / static_cast<float>(SDL_GetPerformanceFrequency());
            previous = now;
            application.Step(deltaTime < kLongestFrame ? deltaTime : kLongestFrame);
            if (renderer) {
                SDL_SetRenderDrawColor(renderer, 16, 92, 58, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
            } else {
                SDL_Delay(16);
            }
        }
        application.Shutdown();
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    tenfold::Log::Info(kOwner, "closed cleanly");
    return 0;
}
