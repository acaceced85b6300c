/*
 * Lays out the day's goals popup and runs the sequence in which finished slots open their chests.
 * Activation starts the timer and the chests bar, then ShowSlots activates the rows and starts
 * OpenChests with the number of chests due. That routine follows the chest popup coming up and
 * going away once per chest, holding the screen lock and keeping this popup from being closed
 * meanwhile. A watched video runs ShowSlots again while the popup stays open. Deactivation undoes
 * the lock and the closing ban wherever the sequence had got to.
 */
#include "progression/goals/Popup_DailyGoals.h"

namespace tenfold {
namespace {

constexpr float kTimerTop = -225.0f;
constexpr float kChestsTop = -400.0f;
// Offsets are measured down from the panel's top edge, so rows 0, 1 and 2 sit at -625, -875 and
// -1125.
constexpr float kFirstRowTop = -625.0f;
constexpr float kRowSpacing = 250.0f;
const Color kTimerColor = Color::FromRgb(0x4A4458);

}  // namespace

Popup_DailyGoals::Popup_DailyGoals(const Refs& refs) : Popup(refs.popup, "Popup_DailyGoals"), _refs(refs) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.frame, kPanelSize, {0, 0});
    UINode& panel = *frame.panel;
    _title = frame.title;
    _fader = frame.fader;

    auto& chest = panel.AddChild<Image>("UI_DailyGoalRewardChestView");
    chest.Place({0.5f, 1}, {-300, kTimerTop}, {130, 130});
    _rewardChest = std::make_unique<UI_DailyGoalRewardChestView>(chest, refs.art, refs.goalsManager);
    _timerText = &panel.AddChild<Text>(refs.fonts, "UI_DailyGoalsTimer");
    _timerText->Place({0.5f, 1}, {70, kTimerTop}, {560, 80});
    _timerText->SetFontSize(48);
    _timerText->SetFace(FontFace::SansBold);
    _timerText->SetColor(kTimerColor);
    _timerText->SetAlignment(TextAlignment::Left);
    _timerText->SetAutoShrink(true);
    _timer = std::make_unique<UI_DailyGoalsTimer>(UI_DailyGoalsTimer::Refs{
        .text = *_timerText, .clock = refs.clock, .routines = refs.routines, .localization = refs.localization});

    _chestsProgress = std::make_unique<UI_DailyGoalsChestsProgress>(UI_DailyGoalsChestsProgress::Refs{
        .parent = panel,
        .art = refs.art,
        .tweens = refs.popup.tweens,
        .routines = refs.routines,
        .goalsManager = refs.goalsManager,
        .onDailyGoalChestRewardsEvent = refs.onDailyGoalChestRewardsEvent,
        .onChestClaimedEvent = refs.onChestClaimedEvent,
        .isChestPopupOnTop = [&chestPopup = refs.chestPopup] { return chestPopup.IsOnTop(); },
    });
    _chestsProgress->Root().SetAnchor({0.5f, 1});
    _chestsProgress->Root().SetAnchoredPosition({0, kChestsTop});

    // One row per slot, in slot order; the row's index is the slot number the manager knows it by.
    for (int slot = 0; slot < refs.goalsManager.TotalGoalsCount(); ++slot) {
        auto view = std::make_unique<UI_DailyGoalView>(
            UI_DailyGoalView::Refs{
                .parent = panel,
                .fonts = refs.fonts,
                .localization = refs.localization,
                .tweens = refs.popup.tweens,
                .routines = refs.routines,
                .goalsManager = refs.goalsManager,
                .uiSystem = refs.popup.uiSystem,
                .ads = refs.ads,
                .isGoalsPopupOnTop = [this] { return IsOnTop(); },
                .playCompletionSound = refs.playCompletionSound,
                .openDailyChallenge = refs.openDailyChallenge,
                .onVideoWatched =
                    [this] {
                        // The watched video is counted once the advert has answered; the rows follow a frame later.
                        _refs.routines.Kill(_afterVideo);
                        // The handle is kept so that a second video replaces a pending refresh,
                        // and closing the popup cancels it.
                        _afterVideo = _refs.routines.CallAfter(0.0f, [this] { ShowSlots(); });
                    },
            },
            slot);
        view->Root().SetAnchor({0.5f, 1});
        view->Root().SetAnchoredPosition({0, kFirstRowTop - kRowSpacing * static_cast<float>(slot)});
        _goalViews.push_back(std::move(view));
    }
    _closeButton = &AddCloseButton(refs.art.frame);
    // It opens over the game-over ceremony, whose confetti keeps the whole screen moving.
    SetOpensUnseenForAFrame(true);
}

// The routines and views hold callbacks into this popup, so they are stopped and destroyed while
// its members still exist.
Popup_DailyGoals::~Popup_DailyGoals() {
    Disable();
    _refs.routines.Kill(_sequence);
    _refs.routines.Kill(_afterVideo);
    _goalViews.clear();
    _chestsProgress.reset();
    _timer.reset();
}

void Popup_DailyGoals::ActivateContent() {
    _title->SetText(_refs.localization.Localize("daily_goals", TextCase::Upper));
    _timer->Activate();
    _chestsProgress->Activate();
    ShowSlots();
    PrepareOpeningTexts();
}

void Popup_DailyGoals::DeactivateContent() {
    _refs.routines.Kill(_afterVideo);
    _refs.routines.Kill(_sequence);
    // The sequence may have been killed halfway, before its own unlock, or have closed the popup
    // without unlocking. Releasing the lock and restoring the buttons here covers both.
    _refs.screenLock.Unlock(kLockOwner);
    SetClosable(true);
    for (auto& view : _goalViews) {
        view->Deactivate();
    }
    _chestsProgress->Deactivate();
    _timer->Deactivate();
}

void Popup_DailyGoals::ShowSlots() {
    _rewardChest->Refresh();
    // Counted before the rows are activated, so a slot that becomes collected during activation
    // still has its chest waited for.
    const int chests = SlotsToOpen();
    for (auto& view : _goalViews) {
        view->Activate();
    }
    // A running sequence is left alone: a second one would wait on the same popups and could
    // release the lock while the first still needs it.
    if (!_refs.routines.IsRunning(_sequence)) {
        _sequence = _refs.routines.Start(OpenChests(chests));
    }
}

// Counts finished slots not yet collected. With three slots finished and one collected, the
// sequence waits for two chests.
int Popup_DailyGoals::SlotsToOpen() const {
    int chests = 0;
    for (int slot = 0; slot < _refs.goalsManager.TotalGoalsCount(); ++slot) {
        chests += _refs.goalsManager.Group(slot).IsCompleted() && !_refs.goalsManager.IsCollected(slot) ? 1 : 0;
    }
    return chests;
}

// Does not open chests itself but keeps pace with them. With none due it never waits and runs
// straight to the end.
Routine Popup_DailyGoals::OpenChests(int chests) {
    _refs.screenLock.Lock(kLockOwner);
    SetClosable(chests == 0);
    for (int chest = 0; chest < chests; ++chest) {
        // Both waits are needed for each chest: this popup is still on top before the chest popup
        // appears, so the second wait alone would pass at once and count a chest that had not been
        // shown.
        co_await WaitUntil{[this] { return _refs.chestPopup.IsOnTop(); }};
        co_await WaitUntil{[this] { return IsOnTop(); }};
        _refs.screenLock.Lock(kLockOwner);
        _rewardChest->Refresh();
    }
    SetClosable(true);
    // Read before it is cleared, so a request to hide applies to one opening only.
    const bool hide = _refs.automaticallyHideDailyGoalsVariable.Value();
    _refs.automaticallyHideDailyGoalsVariable.SetValue(false);
    if (hide) {
        // The lock is kept through the close, and DeactivateContent releases it.
        Close();
    } else {
        _refs.screenLock.Unlock(kLockOwner);
    }
}

// A slot's action leads away from the popup too: taken while chests open, it would leave a shown slot's chest
// unopened, or deal a game in the middle of the game-over ceremony.
void Popup_DailyGoals::SetClosable(bool closable) {
    SetClosesOnBackKey(closable);
    _closeButton->SetActive(closable);
    _fader->SetInteractable(closable);
    // Row buttons follow the same switch as the back key, close button and fader, so none of them
    // stays usable while chests open.
    for (auto& view : _goalViews) {
        view->Action().ThisButton().SetInteractable(closable);
    }
}

}  // namespace tenfold
