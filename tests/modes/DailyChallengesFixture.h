/*
 * Supplies the daily challenge tests with a manager wired to stored variables, events and the game
 * manager of the rig. The constructor starts the game and records popups and events, but leaves
 * the manager disabled, so a test can put stored values in place before it calls Enable. From
 * there a test raises events or calls the manager, steps frames, and answers the confirmation with
 * Accept.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GameManagerRig.h"
#include "modes/DailyChallengesManager.h"

namespace tenfold {

// The daily challenges over a real game manager, on a clock fixed at 2024-03-15 10:30, stepped by hand.
class DailyChallengesFixture : public ::testing::Test, protected GameManagerRig {
protected:
    // The body runs once every member exists, so the manager can be reached here. The activation
    // hook is set before the game manager is enabled.
    DailyChallengesFixture() {
        // The game manager starts a daily challenge through the manager, which is made after it.
        dailyActivation.passOn = [this] { manager.ActivateChallenge(); };
        clock.Set(DateTime::FromCivil(2024, 3, 15, 10, 30));
        gameManager.OnEnable();
        gameState.Activate();
        subscriptions.push_back(onCompleted.Subscribe([this] { ++completions; }));
        subscriptions.push_back(informationPopup.Subscribe(
            [this](const std::string&, const std::string&, bool, const std::vector<InformationPopupButton>& buttons) {
                // Each popup replaces the buttons of the one before, so Accept answers the latest.
                popupButtons = buttons;
            }));
        subscriptions.push_back(onDailyStarted.Subscribe([this] { ++dailyStarts; }));
    }

    // Variable changes are dispatched before the routines step, and each frame counts as 0.1
    // seconds: Frames(3) moves the routines by 0.3.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            dispatcher.Update();
            game.routines.Update(0.1f);
        }
    }
    // The manager is enabled first so that it is there to react when the event is raised.
    void Enable() {
        manager.OnEnable();
        onSystemsInitialized.Invoke();
        Frames(1);
    }
    // Does nothing when no popup was shown, which is why tests assert that popupButtons is filled
    // before they call it.
    void Accept() {
        for (const auto& button : popupButtons) {
            if (button.type == InformationPopupButton::Type::Accept) {
                button.action();
            }
        }
    }
    // Goes through DailyChallengeData, so a test using it checks which day was taken and not the
    // seed's formula.
    static int SeedOf(int year, int month, int day) {
        DailyChallengeData data;
        data.SetDate(DateTime::FromCivil(year, month, day));
        return data.Seed(DateTime{});
    }

    DailyChallengeVariable record{dispatcher, "daily_challenge"};
    DateTimeVariable selectedDate{dispatcher, "calendar_selected_date"};
    ListVariable_String completed{dispatcher, "completed_daily_challenges"};
    DateTimeVariable lastPlayDay{dispatcher, "daily_challenge_last_play_day"};
    IntVariable playerLevel{dispatcher, "player_level", 1};
    BoolVariable unlocked{dispatcher, "daily_challenge_unlocked", false};
    IntVariable unlockLevel{dispatcher, "daily_challenge_unlock_level", 3};
    SimpleEvent onSystemsInitialized, onCompleted;
    DateTimeEvent onDateChanged;
    // Keeps references to the variables and events above, so they must stay declared before it.
    DailyChallengesManager manager{{
        .dailyChallengeVariable = record,
        .calendarSelectedDateVariable = selectedDate,
        .completedDailyChallengesVariable = completed,
        .lastPlayDayVariable = lastPlayDay,
        .playerLevelVariable = playerLevel,
        .dailyChallengeUnlockedVariable = unlocked,
        .dailyChallengeUnlockLevelConfig = unlockLevel,
        .gameManager = gameManager,
        .clock = clock,
        .onSystemsInitialized = onSystemsInitialized,
        .onNewGameStartedEvent = onNewGameStarted,
        .onDailyChallengeGameCompletedEvent = onCompleted,
        .onDateChangedEvent = onDateChanged,
    }};

    std::vector<InformationPopupButton> popupButtons;
    int completions = 0;
    int dailyStarts = 0;
    // Last on purpose: members are destroyed in reverse order, so the handlers are gone before the
    // counters and buttons they write to.
    std::vector<ScopedSubscription> subscriptions;
};

}  // namespace tenfold
