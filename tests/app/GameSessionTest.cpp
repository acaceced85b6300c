/*
 * Starts and ends the game session that the tests play, and gives them the tools to act on it.
 * StartAndWaitForBoard comes first, because the other helpers reach the game through the driver it
 * creates. Some helpers turn cards into screen points, some find or play moves, and the rest step
 * frames past adverts, popups and deals. Waiting loops have a frame limit, so a game that gets
 * stuck cannot hang the run. The player folder lasts as long as the fixture, which lets a second
 * session pick up what the first one saved.
 */
#include "GameSessionTest.h"

#include <cmath>
#include <random>

namespace tenfold {

// The random suffix keeps fixtures with the same name apart, for instance when several test
// processes run at once.
GameSessionTest::GameSessionTest(const std::string& name)
    : folder(std::filesystem::temp_directory_path() /
             ("tenfold-" + name + "-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(folder);
}

GameSessionTest::~GameSessionTest() {
    // Members are destroyed only after this body has run, so without the reset the folder would be
    // deleted under a game that is still alive.
    driver.reset();
    std::filesystem::remove_all(folder);
}

// Repeated calls name the same player folder, which is what makes a second start a restart and not
// a new player.
HeadlessOptions GameSessionTest::Options(int width, int height) const {
    HeadlessOptions options;
    options.width = width;
    options.height = height;
    options.game = true;
    options.assetsFolder = TENFOLD_TEST_ASSETS_DIR;
    options.playerFolder = folder;
    return options;
}

void GameSessionTest::StartAndWaitForBoard(const HeadlessOptions& options) {
    driver = std::make_unique<HeadlessDriver>(options);
    // Screenshots draw their own picture, and the frames' pixels are most of a played session's time: they go
    // undrawn unless a test is about what the frames draw (`SetPixelsDrawn(true)` then).
    driver->App().SetPixelsDrawn(false);
    for (int i = 0; i < 900 && !Game().BoardInitialized().Value(); ++i) {
        driver->Step();
    }
    // BoardInitialized can turn true before the views have settled or the rules have opened, so
    // these frames come before the popup is looked for.
    driver->Step(30);
    // A new player's first deal opens the rules over the board: put away by the back key, as a player may.
    if (Game().Tutorial().RulesPopup().IsOnTop()) {
        driver->PressBack();
        driver->Step(30);
    }
}

// Gives the centre of the card. In a column that point may be covered by the cards laid over it,
// so StripOf suits a card that is not the last one.
Vector2 GameSessionTest::ScreenOf(const Card& card) {
    const CardView* view = Game().Board().ViewOf(card);
    return driver->App().MainScene().MainCamera().WorldToScreenPoint(view->WorldPosition());
}

// Tries the last card of each column from the left and returns the first move found, or nothing.
// Empty destinations are skipped, so callers can aim at the last card of the target column. The
// card pointer belongs to the running game and ends with it.
std::optional<std::pair<Card*, int>> GameSessionTest::LegalSingleMove() {
    CardsManager& cards = Game().Cards();
    for (int from = 0; from < 10; ++from) {
        const auto& column = cards.GetCardsInColumn(from);
        if (column.empty()) {
            continue;
        }
        Card& last = *column.back();
        for (int to = 0; to < 10; ++to) {
            if (to != from && !cards.GetCardsInColumn(to).empty() && cards.CanMoveCardToColumn(last, to, false)) {
                return std::make_pair(&last, to);
            }
        }
    }
    return std::nullopt;
}

void GameSessionTest::SitOutInterstitial() {
    driver->Step(3);
    Popup_HouseInterstitialAd& advert = Game().Ads().System().Interstitial().View();
    ASSERT_TRUE(advert.IsShown()) << "an interstitial at this break";
    // The cast drops the fraction of a frame, so a quotient of 312.5 becomes 312. The two extra
    // frames carry the wait past the delay before the close button is tapped.
    driver->Step(static_cast<int>(Popup_HouseInterstitialAd::CloseDelay / HeadlessDriver::kFrameTime) + 2);
    driver->Tap(driver->PointOf(advert.CloseButton()));
    driver->Step(3);
    ASSERT_FALSE(advert.IsShown());
}

void GameSessionTest::SitOutAnyInterstitial() {
    driver->Step(3);
    if (Game().Ads().System().Interstitial().View().IsShown()) {
        SitOutInterstitial();
    }
}

void GameSessionTest::WatchGameOverCeremony() {
    auto& gameOver = Game().GameOver();
    // The popup being open is not enough: the rewards must be claimed and the ceremony must have
    // gone beyond its last step.
    const bool ended = WatchGameOverCeremonyUntil([&] {
        return driver->App().UI().CurrentState() == &gameOver.PopupState() && Game().Flow().Game().IsGameRewardsClaimed &&
               gameOver.Ceremony().Step() > UI_GameOver_AnimationsHandler::LastStep;
    });
    ASSERT_TRUE(ended) << "the ceremony is at step " << gameOver.Ceremony().Step();
}

// Taps away whatever opens on the way, testing the condition before each round. It returns a bool
// because an ASSERT needs a void function, so callers decide whether a timeout is a failure. The
// closing call also counts a condition met in the last round.
bool GameSessionTest::WatchGameOverCeremonyUntil(const std::function<bool()>& reached) {
    for (int frame = 0; frame < 3000 && !reached(); ++frame) {
        if (Game().Ads().System().Interstitial().View().IsShown()) {
            SitOutInterstitial();
        }
        Popup_Information& message = driver->App().InformationPopupView();
        if (driver->App().UI().CurrentState() == &message.State() && message.IsOnTop() && !message.AcceptButtons().empty()) {
            driver->Step(20);
            driver->Tap(driver->PointOf(message.AcceptButtons()[0]->ThisButton()));
        }
        // A chest the game filled is claimed, or given up where only an advert would claim it.
        Popup_StarChestOpening& chest = Game().StarChest().Opening();
        if (chest.IsOnTop() && chest.Animation().AreButtonsShown()) {
            Button& claim = chest.ClaimButton().ThisButton();
            driver->Tap(driver->PointOf(claim.ActiveInHierarchy() ? claim : chest.GiveUpButton().ThisButton()));
            driver->Step(20);
        }
        driver->Step();
    }
    return reached();
}

void GameSessionTest::StartNextGameFromGameOver() {
    driver->Tap(driver->PointOf(Game().GameOver().Popup().NewGameButton()));
    // The flag is still true from the finished game. It has to drop first, or the wait for the new
    // board would end at once on the old one.
    for (int frame = 0; frame < 120 && Game().BoardInitialized().Value(); ++frame) {
        driver->Step();
    }
    for (int frame = 0; frame < 900 && !Game().BoardInitialized().Value(); ++frame) {
        driver->Step();
    }
    ASSERT_TRUE(Game().BoardInitialized().Value());
    driver->Step(120);
}

// A target is tappable when picking at its point returns that very node, not something lying over
// it. All the targets must pass at the same scroll position.
void GameSessionTest::ScrollUntilTappable(ScrollView& list, const std::vector<UINode*>& targets) {
    auto tappable = [&] {
        for (UINode* target : targets) {
            if (driver->App().MainScene().Pick(driver->PointOf(*target)) != target) {
                return false;
            }
        }
        return true;
    };
    // The present position is tested before the first scroll, so a list that already shows its
    // targets stays put. Otherwise offsets 0, 40, 80 and so on follow, with two frames each to
    // take effect.
    for (float offset = 0.0f; offset <= list.MaxOffset() && !tappable(); offset += 40.0f) {
        list.SetScrollOffset(offset);
        driver->Step(2);
    }
}

bool GameSessionTest::BoardAtRest() {
    if (Game().Inputs().IsInputsLocked() || !Game().Animations().IsEmpty()) {
        return false;
    }
    // Unlocked input and an empty animation queue do not show that each card has arrived, so the
    // positions are compared as well.
    for (const Card* card : Game().Cards().GetCardsOnBoard()) {
        const CardView& view = *Game().Board().ViewOf(*card);
        const Vector2 at = view.LocalPosition();
        if (std::abs(at.x - view.PilePosition().x) > 1e-3f || std::abs(at.y - view.PilePosition().y) > 1e-3f) {
            return false;
        }
    }
    return true;
}

// Aims 0.15 below the top edge, the part that stays visible when the next card overlaps this one.
// With the centre at 0, a height of 2 and a scale of 0.5, the top is 0.5 and the point 0.35.
Vector2 GameSessionTest::StripOf(const Card& card) {
    const CardView* view = Game().Board().ViewOf(card);
    const float top = view->WorldPosition().y + view->Size().y * view->DefaultScale().y * 0.5f;
    return driver->App().MainScene().MainCamera().WorldToScreenPoint({view->WorldPosition().x, top - 0.15f});
}

void GameSessionTest::PlayTheHintsByHand(int cardsInFoundation) {
    // The count is tested before each turn, so nothing is played if enough cards are home already.
    // Running out of turns does not fail here; callers check the count or its effect.
    for (int turn = 0; turn < 400 && Game().Cards().GetCountOfCardsInFoundation() < cardsInFoundation; ++turn) {
        const auto hint = Game().Hints().GetNextMoveHint();
        ASSERT_TRUE(hint) << "stuck after " << turn << " moves";
        if (hint->FromLocation() == CardLocation::Stock) {
            driver->Tap(StripOf(*Game().Cards().GetNextStackCardsInStock().front()));
        } else {
            const Vector2 from = StripOf(*Game().Cards().GetCardWithId(hint->CardIds().front()));
            const Vector2 column = driver->App().MainScene().MainCamera().WorldToScreenPoint(
                Game().Board().ColumnViews()[std::size_t(hint->ToColumnId())]->Position());
            driver->Drag(from, {column.x, from.y}, 6);
        }
        // The next hint is taken only from a board at rest, since a tap or drag during a flight
        // could be ignored.
        for (int frame = 0; frame < 600 && !BoardAtRest(); ++frame) {
            driver->Step();
        }
    }
}

// Pictures go to a folder fixed at build time, not to the player folder, so they remain after the
// fixture has cleaned up.
std::filesystem::path GameSessionTest::Output(const std::string& fileName) {
    return std::filesystem::path(TENFOLD_TEST_OUTPUT_DIR) / fileName;
}

}  // namespace tenfold
