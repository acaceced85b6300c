/*
 * Drives the whole application by hand for tests, one frame at a time. The constructor builds the
 * application and, when the game is asked for, steps it through the splash until the main scene
 * exists, unless told to stop there. Input methods queue SDL events and then step, so that a frame
 * takes them in; the window methods step for the same reason. Frames stepped here first wait for
 * background work, which keeps results on the same frame from run to run. Pictures are rendered
 * afresh on request rather than taken from the last frame.
 */
#include "app/HeadlessDriver.h"

#include <SDL.h>
#include <unistd.h>

#include <random>

#include "engine/MediaLibrarySession.h"
#include "engine/RenderBackend.h"
#include "flow/DefaultThemeLoader.h"

namespace tenfold {
namespace {

// The down, motion and up events carry the same device and finger ids, so they read as one
// finger's gesture.
constexpr SDL_TouchID kTouchDevice = 1;
// Far more than the splash takes, so a start-up that never makes the game cannot hang a test.
constexpr int kSplashFrameLimit = 120;
constexpr SDL_FingerID kFinger = 1;
// The calendar of every headless run until a test sets another date: a run never reads the machine's clock, so a
// test that crosses midnight sees the same day throughout.
const DateTime kCalendarNow = DateTime::FromCivil(2026, 6, 15, 12, 0, 0);

// The process id keeps test processes running side by side apart, and the random number does the
// same for several drivers within one process.
std::filesystem::path MakeTemporaryFolder() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tenfold-headless-" + std::to_string(::getpid()) + "-" +
                         std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// Leaves a driver that has already run at least one frame. With the game, HasGame() is still false
// afterwards if the run stopped at the splash or the frame limit ran out, and Game() must not be
// called then.
HeadlessDriver::HeadlessDriver(const HeadlessOptions& options) {
    MediaLibrarySession::PreferHeadlessDrivers();
    ApplicationPaths paths;
    if (options.playerFolder.empty()) {
        _temporaryFolder = MakeTemporaryFolder();
        paths.playerFolder = _temporaryFolder;
    } else {
        paths.playerFolder = options.playerFolder;
    }
    paths.dataFolder = TENFOLD_SOURCE_DATA_DIR;
    // Nothing here creates "no-assets", so by default the art is looked for in a folder that does
    // not exist. The player folder has to be settled first, because this path is built from it.
    paths.assetsFolder = options.assetsFolder.empty() ? paths.playerFolder / "no-assets" : options.assetsFolder;
    ApplicationOptions application;
    application.window = WindowSettings{.title = "Tenfold",
                                        .width = options.width,
                                        .height = options.height,
                                        .hidden = !options.desktopWindow,
                                        .vsync = false,
                                        .placement = {}};
    application.demo = !options.game;
    application.safeAreaTop = options.safeAreaTop;
    application.safeAreaBottom = options.safeAreaBottom;
    application.qaDevice = options.qaDevice;
    application.systemLocales = options.systemLocales;
    application.randomSeed = options.randomSeed;
    if (options.game) {
        // Made before the application because the first Step already waits on both. They exist
        // together or not at all: WaitForBackgroundWork tests only the art before using either.
        _art = std::make_unique<GameArt>();
        _seedLists = std::make_unique<SeedListsAhead>();
    }
    _application = std::make_unique<Application>(paths, application);
    // Set before the first frame and before the game is made, so neither sees another date.
    _application->CalendarClock().Set(kCalendarNow);
    if (options.game) {
        DefaultThemeLoader::Preload(_application->Assets());
        // Both callbacks run from later frames, not here. The assets path is captured by value
        // because `paths` is a local: after stopAtSplash, a caller's own Step may make the game
        // once this constructor has returned.
        _splash = std::make_unique<LoadAfterSplash>(LoadAfterSplash::Refs{
            .canvas = _application->MainScene().UI(),
            .fonts = _application->Fonts(),
            .routines = _application->Routines(),
            .loadMainScene =
                [this, assets = paths.assetsFolder] {
                    _game = std::make_unique<GameComposition>(*_application, *_art, *_seedLists, assets);
                    _application->PutOffDrawing();
                },
            .isMainSceneReady = [this] { return _art->IsPainted() && _seedLists->IsRead(); },
        });
    }
    Step();
    // One frame has run already, so at most 120 more follow, 121 in all or about two seconds of
    // game time at the default frame time. The loop ends early on the frame that sets _game.
    for (int frame = 0; options.game && !options.stopAtSplash && !_game && frame < kSplashFrameLimit; ++frame) {
        Step();
    }
    // The frame that made the game put its picture off: a driver starts on a drawn board.
    if (_game && _application->DrawingOwed()) {
        Step();
    }
}

// The order follows who refers to whom: the splash and the game use the application, the art and
// the seed lists, so they go first. The resets are written out because members would otherwise be
// destroyed after this body, and the temporary folder must outlast the application that was given
// it.
HeadlessDriver::~HeadlessDriver() {
    _splash.reset();
    _game.reset();
    _application.reset();
    _art.reset();
    _seedLists.reset();
    // Set only when the folder was made here, so a caller's own player folder stays. The error
    // code overload keeps a failed removal from throwing out of the destructor.
    if (!_temporaryFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(_temporaryFolder, error);
    }
}

// The wait is inside the loop because a frame may itself start work that the next one needs. Zero
// frames does nothing, which Drag relies on when there is no rest.
void HeadlessDriver::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        WaitForBackgroundWork();
        _application->Step(deltaTime);
    }
}

void HeadlessDriver::WaitForBackgroundWork() {
    _application->Assets().WaitForWorker();
    if (_art) {
        _art->WaitUntilPainted();
        _seedLists->WaitUntilRead();
    }
}

// Only queues the event; a following Step takes it in. `type` has to agree with `touch`, since
// that flag alone decides which member of the SDL union is filled.
void HeadlessDriver::Push(int type, Vector2 point, bool touch) {
    SDL_Event event{};
    event.type = static_cast<Uint32>(type);
    Window& window = _application->MainWindow();
    if (touch) {
        const Vector2 size = window.LogicalSize();
        event.tfinger.touchId = kTouchDevice;
        event.tfinger.fingerId = kFinger;
        // SDL gives finger positions as fractions of the window: (360, 640) in a 720 by 1280
        // window becomes (0.5, 0.5).
        event.tfinger.x = point.x / size.x;
        event.tfinger.y = point.y / size.y;
        event.tfinger.pressure = 1.0f;
        event.tfinger.windowID = window.Id();
    } else if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = window.Id();
        // Mouse positions are whole numbers in SDL 2, so a fraction is cut off: 100.7 becomes 100.
        event.motion.x = static_cast<Sint32>(point.x);
        event.motion.y = static_cast<Sint32>(point.y);
        // Motion is sent only by Drag, between its press and release, so the left button is
        // reported as held.
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = window.Id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(point.x);
        event.button.y = static_cast<Sint32>(point.y);
    }
    SDL_PushEvent(&event);
}

void HeadlessDriver::Tap(Vector2 point, bool touch) {
    Push(touch ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN, point, touch);
    Step();
    Push(touch ? SDL_FINGERUP : SDL_MOUSEBUTTONUP, point, touch);
    Step();
}

// With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the last is exactly at `to`.
// Adding 2 rest frames makes 8 frames: press, 4 moves, 2 at rest, release. With no steps, the
// release alone arrives at `to`.
void HeadlessDriver::Drag(Vector2 from, Vector2 to, int steps, bool touch, int restFrames) {
    Push(touch ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN, from, touch);
    Step();
    for (int i = 1; i <= steps; ++i) {
        Push(touch ? SDL_FINGERMOTION : SDL_MOUSEMOTION, Vector2::Lerp(from, to, float(i) / float(steps)), touch);
        Step();
    }
    Step(restFrames);
    Push(touch ? SDL_FINGERUP : SDL_MOUSEBUTTONUP, to, touch);
    Step();
}

// Press and release are queued together and so reach the same frame. SDL copies a pushed event,
// which lets the one struct be altered and sent again.
void HeadlessDriver::PushKey(int keycode, int scancode, int modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = _application->MainWindow().Id();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = keycode;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.keysym.mod = static_cast<Uint16>(modifiers);
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void HeadlessDriver::PressBack() {
    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE);
    Step();
}

// A key missing from the table sends nothing, though the frame still runs; a test needing another
// key has to add its row here.
void HeadlessDriver::PressKey(Key key, bool command) {
    static constexpr struct {
        Key key;
        SDL_Keycode code;
        SDL_Scancode scancode;
    } kKeys[] = {{Key::Z, SDLK_z, SDL_SCANCODE_Z},
                 {Key::H, SDLK_h, SDL_SCANCODE_H},
                 {Key::N, SDLK_n, SDL_SCANCODE_N},
                 {Key::Space, SDLK_SPACE, SDL_SCANCODE_SPACE},
                 {Key::F11, SDLK_F11, SDL_SCANCODE_F11}};
    for (const auto& entry : kKeys) {
        if (entry.key == key) {
            PushKey(entry.code, entry.scancode, command ? KMOD_LCTRL : KMOD_NONE);
        }
    }
    Step();
}

void HeadlessDriver::Resize(int width, int height) {
    SDL_SetWindowSize(_application->MainWindow().Handle(), width, height);
    Step();
}

void HeadlessDriver::MoveWindow(int x, int y) {
    SDL_SetWindowPosition(_application->MainWindow().Handle(), x, y);
    Step();
}

// The scene answers in pixels while input is given in window points. At a pixel ratio of 2, a
// centre at pixel (200, 400) is tapped at (100, 200).
Vector2 HeadlessDriver::PointOf(const UINode& node) const {
    const Vector2 pixels = _application->MainScene().NodeToScreen(node).Apply(node.LocalRect().Center());
    return pixels / _application->MainWindow().PixelRatio();
}

PixelImage HeadlessDriver::Capture() {
    // Drawn again rather than read after the last present: what a presented frame leaves behind is the renderer's
    // business (a GPU swaps it away).
    RenderBackend& backend = _application->MainWindow().Backend();
    // Brings the layout up to date first, so a change made since the last frame is in the picture
    // without another Step.
    _application->MainScene().UI().LayoutAll();
    // Through a fingerprint first, as a frame is drawn, so what lies beneath a popup comes from its kept picture.
    backend.BeginFingerprint();
    _application->MainScene().Render(backend);
    backend.EndFingerprint();
    _application->MainScene().Render(backend);
    return backend.ReadPixels();
}

bool HeadlessDriver::Screenshot(const std::filesystem::path& file) { return Capture().SavePng(file); }

}  // namespace tenfold
