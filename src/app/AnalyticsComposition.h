/*
 * Owns the analytics events handler together with the two stored variables it needs, and answers
 * its questions about the selected themes through a privately inherited interface. The owner
 * switches reporting on and off with OnEnable and OnDisable, and destruction switches it off as
 * well.
 */
#pragma once

#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameFlowComposition.h"
#include "flow/analytics/AnalyticsEventsHandler.h"
#include "flow/analytics/ISelectedThemes.h"
#include "framework/Stored.h"

namespace tenfold {

// The game's reports: the events handler on the application's analytics sink, with the days played it keeps.
class AnalyticsComposition : private ISelectedThemes {
public:
    // Everything here is a reference, so the application, the game flow and the rest must outlive
    // this object.
    struct Refs {
        Application& app;
        GameFlowComposition& flow;
        MovesManager& movesManager;
        IJourneyGameplay& journeysGameplayLogic;
        GameModeVariable& gameModeVariable;
        IntVariable& seedVariable;
        BoolVariable& isGameReplayedVariable;
        BoolEvent& onGameInitializedEvent;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onRewardedVideoWatchedEvent;
        SimpleEvent& onInterstitialWatchedEvent;
    };

    explicit AnalyticsComposition(Refs refs);
    AnalyticsComposition(const AnalyticsComposition&) = delete;
    AnalyticsComposition& operator=(const AnalyticsComposition&) = delete;
    // Runs while the handler and its variables are still whole; members are destroyed only after
    // this body.
    ~AnalyticsComposition() override { OnDisable(); }

    void OnEnable() { _handler.OnEnable(); }
    void OnDisable() { _handler.OnDisable(); }
    AnalyticsEventsHandler& Handler() { return _handler; }

private:
    // Until the themes can be chosen, the built-in one is in every slot.
    std::string BackgroundId() const override { return DefaultThemeLoader::DefaultAssetName; }
    std::string CardFaceId() const override { return DefaultThemeLoader::DefaultAssetName; }
    std::string CardBackId() const override { return DefaultThemeLoader::DefaultAssetName; }
    std::string EffectId() const override { return DefaultThemeLoader::DefaultAssetName; }
    // A list, unlike the other slots, here with exactly one entry.
    std::vector<std::string> WinAnimationIds() const override { return {DefaultThemeLoader::DefaultAssetName}; }

    Dispatcher& _dispatcher;
    IStoredValueRegistry& _storage;
    // Declared after the storage and dispatcher references its initializer uses, and before the
    // handler, which is therefore destroyed first.
    Stored<DateTimeVariable> _lastPlayDayVariable{_storage, _dispatcher, "last_play_day"};
    Stored<IntVariable> _totalDaysPlayedVariable{_storage, _dispatcher, "total_days_played", 0};
    AnalyticsEventsHandler _handler;
};

}  // namespace tenfold
