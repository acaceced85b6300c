/*
 * Sets up the daily goals: the manager that tracks them, the popups for the goals and the chest,
 * the button in the game's top bar and the entry in the menu. The manager listens to completed
 * games, won challenges and watched videos, and the views take their state from it. The two popups
 * are joined by a pair of shared events for the chest's rewards and its claiming. Pictures load in
 * the background into the one _art object the views were given, so the goals work before they
 * arrive and without them.
 */
#include "app/GoalsComposition.h"

#include "engine/Log.h"

namespace tenfold {
namespace {

GoalsGroup Group(std::vector<Goal> goals) {
    GoalsGroup group;
    for (const Goal& goal : goals) {
        // Builds a new goal from the type and the target alone, so nothing else a passed goal may
        // carry comes along and no two groups share a goal object.
        group.Goals.push_back(std::make_shared<Goal>(goal.GoalType, goal.TargetCompletion));
    }
    return group;
}

// The preset shipped with the game, as in data/remote_config.json: every group has a win goal, so every slot can be
// finished without adverts or daily challenges.
GoalsPreset ShippedPreset() {
    constexpr GoalTypes win = GoalTypes::WinRandomGame;
    constexpr GoalTypes daily = GoalTypes::WinDailyChallengeGame;
    constexpr GoalTypes watch = GoalTypes::WatchVideo;
    // The number in each pair is the goal's target: {win, 3} becomes a WinRandomGame goal with a
    // TargetCompletion of 3. A group added here needs a win goal too, or the rule above no longer
    // holds.
    return GoalsPreset{{Group({{win, 1}}),
                        Group({{win, 3}, {watch, 2}}),
                        Group({{daily, 1}, {win, 2}}),
                        Group({{win, 5}}),
                        Group({{watch, 1}, {win, 2}}),
                        Group({{daily, 2}, {win, 4}})}};
}

}  // namespace

// The manager gets pointers to exactly three slot variables, so these must live as long as it
// does. The chest reward starts with an amount of 0 and no source; the coin amounts for chests are
// in a variable of their own, passed beside it.
GoalsComposition::GoalsComposition(const Refs& refs)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _storage(refs.app.Storage()),
      _goalsPresetVariable(_remote, _dispatcher, "daily_goals_preset", ShippedPreset()),
      _completionSound(refs.app.Audio(), refs.app.Routines(), refs.app.Assets().Resolve("Audio/autocomplete.wav"), 0.8f),
      _openChestSound(refs.app.Audio(), refs.app.Routines(), refs.app.Assets().Resolve("Audio/hint.wav"), 0.9f),
      _goalsManager(GoalsManager::Refs{
          .goalsPresetVariable = _goalsPresetVariable,
          .activeGoalsVariables = {&_slot0Variable, &_slot1Variable, &_slot2Variable},
          .chestReward = std::make_shared<ResourceReward>(refs.app.PlayerInventory().Coins(), 0, ""),
          .chestsCoinsRewardsVariable = _chestsCoinsRewardsVariable,
          .lastPlayDayVariable = _lastPlayDayVariable,
          .dailyGamesWonVariable = _dailyGamesWonVariable,
          .dailyChallengesGamesWonVariable = _dailyChallengesGamesWonVariable,
          .dailyVideoWatchedVariable = _dailyVideoWatchedVariable,
          .hasNewNotificationsVariable = _hasNewNotificationsVariable,
          .collectedGoalsVariable = _collectedGoalsVariable,
          .onGameCompleted = refs.onGameCompletedEvent,
          .onDailyChallengeGameCompleted = refs.onDailyChallengeGameCompletedEvent,
          .onVideoWatched = refs.onRewardedVideoWatchedEvent,
          .onSystemsInitialized = refs.app.SystemsInitialized(),
          .gameManager = refs.gameManager,
          .clock = refs.app.CalendarClock(),
          .random = refs.app.Random(),
      }) {
    Application& app = refs.app;
    _art.frame = app.Art().FrameArt();
    // The two configurable variables are enabled before the manager is, so that it starts from the
    // configured preset and chest rewards and not from the built-in ones.
    _goalsPresetVariable.Enable();
    _chestsCoinsRewardsVariable.Enable();
    const Popup::Refs popup{.uiSystem = app.UI(), .tweens = app.Tweens(), .layer = app.PopupsLayer()};
    // Comes before the goals popup, which takes a reference to it. The destructor releases the two
    // in the opposite order.
    _chestPopup = std::make_unique<Popup_DailyGoalChestOpening>(Popup_DailyGoalChestOpening::Refs{
        .popup = popup,
        .fonts = app.Fonts(),
        .art = _art,
        .localization = app.Localization(),
        .routines = app.Routines(),
        .onDailyGoalChestRewardsEvent = _onDailyGoalChestRewardsEvent,
        .onChestClaimedEvent = _onChestClaimedEvent,
        .playOpenSound = [this] { _openChestSound.Play(); },
    });
    // Gets the same two chest events as the chest popup; with separate ones neither popup would
    // hear of the other's part in opening a chest.
    _goalsPopup = std::make_unique<Popup_DailyGoals>(Popup_DailyGoals::Refs{
        .popup = popup,
        .fonts = app.Fonts(),
        .art = _art,
        .localization = app.Localization(),
        .routines = app.Routines(),
        .clock = app.CalendarClock(),
        .goalsManager = _goalsManager,
        .ads = refs.ads,
        .screenLock = refs.screenLock,
        .chestPopup = *_chestPopup,
        .onDailyGoalChestRewardsEvent = _onDailyGoalChestRewardsEvent,
        .onChestClaimedEvent = _onChestClaimedEvent,
        .automaticallyHideDailyGoalsVariable = _automaticallyHideDailyGoalsVariable,
        .playCompletionSound = [this] { _completionSound.Play(); },
        .openDailyChallenge = refs.openDailyChallenge,
    });
    _chestPopup->Enable();
    _goalsPopup->Enable();
    // The top bar makes a slot of the button's size and the button is placed inside it, then
    // stretched to fill it.
    _gameButton = std::make_unique<UIButton_Goals_Game>(UIButton_Goals_Game::Refs{
        .parent = refs.topBar.AddFeatureSlot(UIButton_Goals_Game::kSize),
        .fonts = app.Fonts(),
        .tweens = app.Tweens(),
        .routines = app.Routines(),
        .goalsManager = _goalsManager,
        .openGoals = [this] { OpenGoals(); },
    });
    _gameButton->ThisButton().Stretch();
    _menuEntry = std::make_unique<UI_Menu_Goals>(UI_Menu_Goals::Refs{
        .panel = refs.menu.DailyGoalsPanel(),
        .fonts = app.Fonts(),
        .art = _art,
        .localization = app.Localization(),
        .goalsManager = _goalsManager,
        .openGoals = [this] { OpenGoals(); },
    });
    // The menu is given this object only now, when the popups it can lead to have been built and
    // enabled.
    refs.menu.SetDailyGoals(*this);
    _goalsManager.OnEnable();
    // Has to follow the creation of the menu entry, since a picture that arrives refreshes it, and
    // a load could finish at once.
    LoadPictures();
}

GoalsComposition::~GoalsComposition() {
    *_alive = false;
    // The flag lowered just above makes picture loads that finish later return without touching
    // this object. The manager then stops listening before the views that depend on it are
    // released, and the configurable variables are disabled last.
    _goalsManager.OnDisable();
    _menuEntry.reset();
    _gameButton.reset();
    _goalsPopup.reset();
    _chestPopup.reset();
    _chestsCoinsRewardsVariable.Disable();
    _goalsPresetVariable.Disable();
}

// A chest picture that cannot be read leaves the plain block of its metal's colour, a coin the gold block.
void GoalsComposition::LoadPictures() {
    for (int kind = 0; kind < DailyGoalsArt::kChestKinds; ++kind) {
        for (const bool open : {false, true}) {
            // The address is copied into the callback because the loop has long moved on when a
            // failed load writes it to the log.
            const std::string address = open ? kOpenChestAddresses[kind] : kChestAddresses[kind];
            _refs.app.Assets().LoadTextureAsync(address, [this, kind, open, address, alive = _alive](auto texture) {
                // The callback holds its own share of the flag, so reading it is valid even after
                // this object is destroyed. It must come before any use of a member.
                if (!*alive) {
                    return;
                }
                if (!texture) {
                    Log::Error("GoalsComposition", "chest picture missing or unreadable: " + address +
                                                        "; a plain chest stands in");
                    return;
                }
                (open ? _art.openChests : _art.closedChests)[kind] = Sprite::Whole(std::move(texture));
                // The entry was drawn before the picture arrived and would keep the plain chest
                // without this.
                _menuEntry->Refresh();
            });
        }
    }
    _refs.app.Assets().LoadTextureAsync(kCoinAddress, [this, alive = _alive](auto texture) {
        if (!*alive) {
            return;
        }
        if (!texture) {
            Log::Error("GoalsComposition",
                       std::string("coin picture missing or unreadable: ") + kCoinAddress + "; a plain coin stands in");
            return;
        }
        _art.coin = Sprite::Whole(std::move(texture));
    });
}

// The result tells the caller whether the popup was opened, so a sequence can either wait for it
// or go straight on. With nothing to collect, no state is changed.
bool GoalsComposition::OpenGoalsToCollect() {
    if (!_goalsManager.HasGoalsToCollect()) {
        return false;
    }
    // Set before the popup opens, because the popup holds this variable and has to find it already
    // true.
    _automaticallyHideDailyGoalsVariable.SetValue(true);
    _goalsPopup->Open();
    return true;
}

}  // namespace tenfold
