/*
 * Sets up a dealt one-suit game with the game manager enabled and the game screen active, and
 * records what the manager announces. Tests act on the manager or its events, then read the
 * recorded popups, losses and starts. Nothing advances by itself: queued notifications and timed
 * routines wait until a test calls Frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameManagerRig.h"

namespace tenfold {

// A game's rules, the game manager and the UI states it moves between, stepped by hand.
class FlowFixture : public ::testing::Test, protected GameManagerRig {
protected:
    void SetUp() override {
        gameManager.OnEnable();
        gameState.Activate();
        game.Deal(42, GameModes::OneSuit);
        subscriptions.push_back(informationPopup.Subscribe([this](const std::string& title, const std::string&, bool,
                                                                  const std::vector<InformationPopupButton>& buttons) {
            // Titles pile up over the test, while the buttons are those of the latest popup, which
            // is what Press acts on.
            popupTitles.push_back(title);
            popupButtons = buttons;
        }));
        subscriptions.push_back(onGameLost.Subscribe([this](bool anyMove) { losses.push_back(anyMove); }));
        subscriptions.push_back(onNewGameStarted.Subscribe([this] { ++newGames; }));
    }

    // Notifications go out before routines step, so a variable written by a routine notifies in
    // the following frame. Ten frames at the default step make one second.
    void Frames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i) {
            game.dispatcher.Update();
            game.routines.Update(step);
        }
    }
    void PlayOneMove() {
        const auto hint = game.hintsManager.GetNextMoveHint();
        ASSERT_TRUE(hint);
        game.movesManager.DoMove(*hint, false);
    }
    void Press(InformationPopupButton::Type type) {
        for (const auto& button : popupButtons) {
            if (button.type == type) {
                button.action();
            }
        }
    }

    UIState settingsState{ui, "settings"};
    std::vector<std::string> popupTitles;
    std::vector<InformationPopupButton> popupButtons;
    std::vector<bool> losses;
    int newGames = 0;
    // Declared after the records its callbacks write to, so the subscriptions end before those
    // records are destroyed.
    std::vector<ScopedSubscription> subscriptions;
};

}  // namespace tenfold
