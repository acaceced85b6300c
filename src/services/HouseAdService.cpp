/*
 * Shows a full-screen advert with a countdown and answers each request through one of its
 * callbacks. Build makes the hidden screen once, ShowRewarded fills and reveals it, Tick counts
 * down, and Close decides whether the reward was earned. The screen's active flag doubles as the
 * showing state, so no separate flag has to be kept in step. Answers go through the dispatcher
 * instead of being called directly.
 */
#include "services/HouseAdService.h"

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {
namespace {

const Color kScreenColor = Color::FromRgb(0x0B1626, 0.97f);
const Color kLabelColor = Color::FromRgb(0xFFC94A);
const Color kTextColor = Color::FromRgb(0xE6EEF8);
const Color kCloseColor = Color::FromRgb(0x2C3E57);

Text& AddText(UINode& parent, FontLibrary& fonts, const std::string& name, Vector2 anchor, Vector2 position,
              Vector2 size, float fontSize, Color color) {
    auto& text = parent.AddChild<Text>(fonts, name);
    text.Place(anchor, position, size);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAutoShrink(true);
    return text;
}

}  // namespace

HouseAdService::HouseAdService(const Refs& refs) : _refs(refs) { Build(); }

HouseAdService::~HouseAdService() {
    // The countdown routine captures this object, so it must not outlive it.
    _refs.routines.Kill(_countdownHandle);
    _refs.layer.DetachChild(*_screen);
}

void HouseAdService::SetFillRate(float fillRate) {
    if (fillRate < 0.0f || fillRate > 1.0f) {
        Log::Warning("HouseAdService", "Fill rate " + std::to_string(fillRate) + " is outside 0..1; clamped");
    }
    _fillRate = std::clamp(fillRate, 0.0f, 1.0f);
}

void HouseAdService::Build() {
    auto& screen = _refs.layer.AddChild<Image>("HouseAd");
    screen.Stretch();
    screen.SetColor(kScreenColor);
    // The whole screen takes the taps, so nothing under the advert answers while it shows.
    screen.SetRaycastTarget(true);
    _screen = &screen;

    auto& label = AddText(screen, _refs.fonts, "Label", {0.5f, 1}, {0, -260}, {900, 70}, 46, kLabelColor);
    label.SetFace(FontFace::SansBold);
    label.SetText(_refs.localization.Localize("house_ad_label", TextCase::Upper));
    auto& title = AddText(screen, _refs.fonts, "Title", {0.5f, 0.5f}, {0, 260}, {960, 200}, 150, Color::White());
    title.SetFace(FontFace::SerifBold);
    title.SetText(_refs.localization.Localize("house_ad_title"));
    auto& message = AddText(screen, _refs.fonts, "Message", {0.5f, 0.5f}, {0, 20}, {900, 240}, 52, kTextColor);
    message.SetLineSpacing(1.15f);
    message.SetText(_refs.localization.Localize("house_ad_text"));
    _countdown = &AddText(screen, _refs.fonts, "Countdown", {0.5f, 0}, {0, 420}, {900, 90}, 60, kLabelColor);
    _countdown->SetFace(FontFace::SansBold);

    auto& close = screen.AddChild<Button>("Close");
    close.Place({1, 1}, {-110, -110}, {120, 120});
    close.SetColor(kCloseColor);
    auto& cross = AddText(close, _refs.fonts, "Cross", {0.5f, 0.5f}, {0, 0}, {120, 120}, 64, Color::White());
    cross.SetText("\xE2\x9C\x95");
    close.onClick.AddListener([this] { Close(); });
    _closeButton = &close;
    // Hidden from the start, since IsShowing reads this flag and a visible screen would turn
    // requests away.
    screen.SetActive(false);
}

void HouseAdService::ShowRewarded(const std::string& placement, RewardedAdCallbacks callbacks) {
    // This returns before _callbacks is overwritten, so the advert on screen keeps its own
    // answers.
    if (IsShowing()) {
        // One advert at a time; the second request is answered as a network answers one it cannot fill.
        if (callbacks.onNotLoaded) {
            _refs.dispatcher.RunOnMain(std::move(callbacks.onNotLoaded));
        }
        return;
    }
    _callbacks = std::move(callbacks);
    // Set even when the request is not filled, and kept after the advert closes.
    _placement = placement;
    // When offline, the chance is not drawn, so the random source does not advance.
    if (_offline || !_refs.random.Chance(_fillRate)) {
        Log::Info("HouseAdService", "No rewarded advert for " + placement);
        Finish(&RewardedAdCallbacks::onNotLoaded);
        return;
    }
    Log::Info("HouseAdService", "Rewarded advert for " + placement);
    _secondsLeft = kRewardedSeconds;
    _countdown->SetText(_refs.localization.Localize("house_ad_countdown", TextCase::AsIs,
                                                    {std::to_string(_secondsLeft)}));
    _screen->SetAsLastSibling();
    _screen->SetActive(true);
    // From 5, four ticks show 4, 3, 2 and 1, and the fifth reaches 0.
    _countdownHandle = _refs.routines.CallEvery(1.0f, [this] { Tick(); });
}

void HouseAdService::Tick() {
    _secondsLeft = std::max(0, _secondsLeft - 1);
    if (_secondsLeft > 0) {
        _countdown->SetText(_refs.localization.Localize("house_ad_countdown", TextCase::AsIs,
                                                        {std::to_string(_secondsLeft)}));
        return;
    }
    // Reaching zero stops the count but leaves the screen open; the reward is reported when the
    // player closes it.
    _refs.routines.Kill(_countdownHandle);
    _countdown->SetText(_refs.localization.Localize("house_ad_rewarded"));
}

void HouseAdService::Close() {
    if (!IsShowing()) {
        return;
    }
    _refs.routines.Kill(_countdownHandle);
    _screen->SetActive(false);
    // Closing with 1 second left still counts as not rewarded. The screen is already hidden by
    // now, so the callback can ask for another advert.
    Finish(_secondsLeft == 0 ? &RewardedAdCallbacks::onRewarded : &RewardedAdCallbacks::onNotRewarded);
}

void HouseAdService::Finish(std::function<void()> RewardedAdCallbacks::*which) {
    // The chosen callback is moved out before the set is cleared. Clearing drops the other two
    // with whatever they captured, and keeps this request from being answered twice.
    auto callback = std::move(_callbacks.*which);
    _callbacks = {};
    if (callback) {
        _refs.dispatcher.RunOnMain(std::move(callback));
    }
}

}  // namespace tenfold
