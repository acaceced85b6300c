#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessDriver.h"
#include "engine/ScrollView.h"

namespace tenfold {

// The whole game in a hidden window, driven through SDL's event queue as a player would, keeping its data in a
// player folder of its own that goes with the test.
class GameSessionTest : public ::testing::Test {
protected:
    // `name` tells the folders of different suites apart.
    explicit GameSessionTest(const std::string& name);
    ~GameSessionTest() override;

    // The game at this window size, on the art the build made, with the test's player folder.
    HeadlessOptions Options(int width = 720, int height = 1280) const;
    // Starts the game and steps until its first deal is laid out, then half a second more; the rules that a new
    // player's first deal opens are closed again.
    void StartAndWaitForBoard(const HeadlessOptions& options);
    GameComposition& Game() { return driver->Game(); }
    // Where the centre of a card's view is on the screen.
    Vector2 ScreenOf(const Card& card);
    // The first face-up last card of a column that another column takes, with that column.
    std::optional<std::pair<Card*, int>> LegalSingleMove();
    // The house interstitial a natural break shows, waited out and closed by its cross as a player would.
    void SitOutInterstitial();
    // For tests of something else: an interstitial that comes at this break is sat out, none is fine too.
    void SitOutAnyInterstitial();
    // After a game has ended: the win animation, then the game-over ceremony watched to its end as a player would,
    // sitting out its interstitial and taking note of a new level; returns once the game-over screen shows its
    // buttons.
    void WatchGameOverCeremony();
    // Watches the ceremony in the same way only until `reached` holds; says whether it did.
    bool WatchGameOverCeremonyUntil(const std::function<bool()>& reached);
    // The game-over screen's new game button, and the next deal laid out.
    void StartNextGameFromGameOver();
    // A list grown past the screen scrolled, as a tester drags it, until every node given takes taps.
    void ScrollUntilTappable(ScrollView& list, const std::vector<UINode*>& targets);
    // The board takes taps again: nothing locks the input or animates, every card view is at its place in its pile.
    bool BoardAtRest();
    // The top strip of a card, which stays in sight under the cards lying over it.
    Vector2 StripOf(const Card& card);
    // Every hinted move made by hand until the foundations hold this many cards (all runs home by default): the
    // stock tapped, a run dragged to its column.
    void PlayTheHintsByHand(int cardsInFoundation = 104);
    // Where a screenshot of this name is kept.
    static std::filesystem::path Output(const std::string& fileName);

    std::filesystem::path folder;
    std::unique_ptr<HeadlessDriver> driver;
};

}  // namespace tenfold
