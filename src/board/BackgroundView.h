#pragma once

#include <vector>

#include "engine/ScreenBackdrop.h"
#include "flow/GameTypes.h"
#include "flow/IThemeAssets.h"
#include "framework/Events.h"

namespace tenfold {

// The table under the cards: the theme's background picture, filling the screen with its shape kept, and over it
// the tint of a daily challenge or of a jigsaw-event game, shown by the type of the game being dealt.
class BackgroundView {
public:
    struct Refs {
        Node& parent;
        IThemeAssets& themesManager;
        GameTypeVariable& gameTypeVariable;
        SimpleEvent& onBackgroundLoadedEvent;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onNewChallengeStartedEvent;
    };

    // Below everything else the world draws.
    static constexpr int SortingLayer = -100;
    static constexpr Color DailyChallengeTint = Color::FromRgb(0x1B1E5C, 0.45f);
    static constexpr Color JigsawEventTint = Color::FromRgb(0x6B3A12, 0.35f);

    explicit BackgroundView(Refs refs);
    BackgroundView(const BackgroundView&) = delete;
    BackgroundView& operator=(const BackgroundView&) = delete;
    ~BackgroundView();

    void OnEnable();
    void OnDisable();

    const ScreenBackdrop& MainView() const { return *_mainView; }
    // Width over height of the picture shown; 0 while the plain table shows.
    float AspectRatio() const { return _aspectRatio; }
    float DailyChallengeOverlayAlpha() const { return OverlayAlpha(*_dailyChallengeOverlay); }
    float JigsawEventOverlayAlpha() const { return OverlayAlpha(*_jigsawEventOverlay); }

private:
    static float OverlayAlpha(const Node& overlay);
    ScreenBackdrop& AddLayer(const char* name, Color color, int order);
    void ReloadBackground();
    void ReloadOverlays();

    Refs _refs;
    Node* _root = nullptr;
    ScreenBackdrop* _mainView = nullptr;
    ScreenBackdrop* _dailyChallengeOverlay = nullptr;
    ScreenBackdrop* _jigsawEventOverlay = nullptr;
    float _aspectRatio = 0.0f;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
