#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameComposition.h"
#include "app/GameArt.h"
#include "app/SeedListsAhead.h"
#include "engine/KeyPress.h"
#include "engine/PixelImage.h"
#include "flow/LoadAfterSplash.h"

namespace tenfold {

struct HeadlessOptions {
    int width = 720;
    int height = 1280;
    // The build-time art; none by default, so pictures do not depend on it.
    std::filesystem::path assetsFolder;
    // Where the player's data goes; a fresh temporary folder, removed afterwards, when empty.
    std::filesystem::path playerFolder;
    // The game on the board screen instead of the engine's demonstration.
    bool game = false;
    // With the game: return while the splash still shows, before the main scene is made.
    bool stopAtSplash = false;
    // A phone's notch and rounded corners, in window points off the top and bottom edges.
    float safeAreaTop = 0.0f;
    float safeAreaBottom = 0.0f;
    // The window as the desktop game opens it: shown, and placed where the player data says, not at width by height.
    bool desktopWindow = false;
    // A tester's device, as the command line's --qa-device makes it.
    bool qaDevice = false;
    // The system's preferred locales as a first start sees them ("de_DE"); none, so English, by default.
    std::vector<std::string> systemLocales = {};
    // The app's source of chance starts here, so a run, and the frames a benchmark times, go the same every time.
    std::uint32_t randomSeed = 1;
};

// The whole game in a hidden window on the offscreen video driver, for tests: frames are stepped by hand and input
// goes onto SDL's event queue at window points, so it takes exactly the path of a real mouse, finger or key. Each
// stepped frame first lets the asset store's worker finish, so a run goes the same frame by frame on any machine.
class HeadlessDriver {
public:
    explicit HeadlessDriver(const HeadlessOptions& options = {});
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;
    ~HeadlessDriver();

    Application& App() { return *_application; }
    // Only with `HeadlessOptions::game`, once the splash has made it.
    GameComposition& Game() { return *_game; }
    bool HasGame() const { return _game != nullptr; }
    const LoadAfterSplash* Splash() const { return _splash.get(); }

    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Each frame first waits for the work of the threads behind the game (loads, pictures, the bars' art), so a
    // background result arrives on the same frame however busy the machine is.
    void Step(int frames = 1, float deltaTime = kFrameTime);
    // That wait alone, for timing a frame (`App().Step`) as the real loop runs it, which never waits.
    void WaitForBackgroundWork();

    // A press and a release at one window point, a frame apart; with touch, as a finger instead of the mouse.
    void Tap(Vector2 point, bool touch = false);
    // Press at `from`, `steps` moves a frame apart to `to`, rest there `restFrames` frames, then release.
    void Drag(Vector2 from, Vector2 to, int steps, bool touch = false, int restFrames = 0);
    // The device's back button (Escape on desktop).
    void PressBack();
    // A key pressed and let go, with Ctrl held when `command`, and a frame to take it in.
    void PressKey(Key key, bool command = false);
    // Gives the window another size, as a player dragging its edge (or another phone's shape) would, and lets a
    // frame take the change in.
    void Resize(int width, int height);
    // Puts the window's top-left corner at this screen point, as a player dragging its title bar would.
    void MoveWindow(int x, int y);
    // The centre of a UI node in window points, for taps.
    Vector2 PointOf(const UINode& node) const;

    PixelImage Capture();
    bool Screenshot(const std::filesystem::path& file);

private:
    void Push(int type, Vector2 point, bool touch);
    void PushKey(int keycode, int scancode, int modifiers);

    std::filesystem::path _temporaryFolder;
    std::unique_ptr<GameArt> _art;
    std::unique_ptr<SeedListsAhead> _seedLists;
    std::unique_ptr<Application> _application;
    std::unique_ptr<GameComposition> _game;
    std::unique_ptr<LoadAfterSplash> _splash;
};

}  // namespace tenfold
