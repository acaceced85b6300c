#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Dispatcher.h"
#include "engine/FontLibrary.h"
#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "services/IRewardedAds.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// Our own advert until an advertising network is wired in: a rewarded advert is a full-screen house-ad screen,
// plainly labelled as one, that counts down before the reward is earned. Closing it before the end earns nothing.
// A fill rate makes some requests come back empty, as a network's do, and the offline switch empties them all.
class HouseAdService : public IRewardedAds {
public:
    struct Refs {
        Dispatcher& dispatcher;
        RoutineRunner& routines;
        RandomSource& random;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        // The screen goes over everything else in this layer.
        UINode& layer;
    };

    explicit HouseAdService(const Refs& refs);
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;
    ~HouseAdService() override;

    void ShowRewarded(const std::string& placement, RewardedAdCallbacks callbacks) override;

    void SetFillRate(float fillRate);
    void SetOffline(bool offline) { _offline = offline; }
    bool IsShowing() const { return _screen->ActiveSelf(); }
    const std::string& CurrentPlacement() const { return _placement; }

    Button& CloseButton() const { return *_closeButton; }
    Text& CountdownView() const { return *_countdown; }

    static constexpr int kRewardedSeconds = 5;
    static constexpr float kDefaultFillRate = 1.0f;

private:
    void Build();
    void Tick();
    void Close();
    // Hands one callback to the main thread's next update and forgets the others.
    void Finish(std::function<void()> RewardedAdCallbacks::*which);

    Refs _refs;
    float _fillRate = kDefaultFillRate;
    bool _offline = false;
    std::string _placement;
    RewardedAdCallbacks _callbacks;
    int _secondsLeft = 0;
    RoutineHandle _countdownHandle;

    UINode* _screen = nullptr;
    Text* _countdown = nullptr;
    Button* _closeButton = nullptr;
};

}  // namespace tenfold
