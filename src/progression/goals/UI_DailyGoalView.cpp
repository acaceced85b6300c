/*
 * Builds one slot's row and shows its group's closest goal. Activate chooses between an empty row
 * when there is no goal, the plain state, and, for a finished slot not yet collected, the Reveal
 * coroutine. Reveal holds the row one step short, waits its turn, fills the bar and ends in
 * ShowState, which marks the slot collected. Deactivate kills the coroutine and the tween, so a
 * reveal stopped before ShowState leaves the slot uncollected and plays again at the next
 * Activate.
 */
#include "progression/goals/UI_DailyGoalView.h"

#include <algorithm>

namespace tenfold {
namespace {

constexpr float kStarSize = 120.0f;
constexpr float kTextLeft = 190.0f;
constexpr float kButtonWidth = 220.0f;
constexpr Vector2 kBarSize{440, 56};
const Color kTextColor = Color::FromRgb(0x33304A);
const Color kDoneBackground = Color::FromRgb(0xE2F4D8);
const Color kOpenBackground = Color::FromRgb(0xECEFF6);
const Color kDoneFill = Color::FromRgb(0x5DBB3F);
const Color kOpenFill = Color::FromRgb(0x3D8BE0);
const Color kDoneStar = Color::FromRgb(0xF5B82E);
const Color kOpenStar = Color::FromRgb(0xC5CAD6);
const Color kDoneStarText = Color::White();
const Color kOpenStarText = Color::FromRgb(0x7A8194);

std::string Fraction(int current, int target) { return std::to_string(current) + "/" + std::to_string(target); }

}  // namespace

UI_DailyGoalView::UI_DailyGoalView(const Refs& refs, int id)
    : _id(id),
      _goalsManager(refs.goalsManager),
      _localization(refs.localization),
      _tweens(refs.tweens),
      _routines(refs.routines),
      _isGoalsPopupOnTop(refs.isGoalsPopupOnTop),
      _playCompletionSound(refs.playCompletionSound) {
    Build(refs);
}

UI_DailyGoalView::~UI_DailyGoalView() { Deactivate(); }

void UI_DailyGoalView::Build(const Refs& refs) {
    auto& root = refs.parent.AddChild<UINode>("UI_DailyGoalView" + std::to_string(_id));
    root.SetSizeDelta(kSize);
    _root = &root;
    _background = &root.AddChild<Image>("Background");
    _background->Stretch();

    _star = &root.AddChild<Image>("Star");
    // The star spans 30 to 150 from the left edge, which leaves 40 before the texts at kTextLeft.
    _star->Place({0, 0.5f}, {30 + kStarSize / 2, 0}, {kStarSize, kStarSize});
    _starText = &_star->AddChild<Text>(refs.fonts, "Number");
    _starText->Stretch();
    _starText->SetFontSize(60);
    _starText->SetFace(FontFace::SansBold);
    _starText->SetText(std::to_string(_id + 1));
    auto& check = _star->AddChild<Text>(refs.fonts, "Checkmark");
    check.Stretch();
    check.SetFontSize(84);
    check.SetFace(FontFace::SansBold);
    check.SetText("\xE2\x9C\x93");
    check.SetColor(Color::White());
    _checkmark = &check;

    // The button spans 30 to 250 from the right edge, so ending the text at 260 keeps a gap of 10.
    const float textRight = kButtonWidth + 40;
    _description = &root.AddChild<Text>(refs.fonts, "Description");
    _description->SetAnchors({0, 1}, {1, 1});
    _description->SetPivot({0, 1});
    _description->SetOffsetMin({kTextLeft, -120});
    _description->SetOffsetMax({-textRight, -20});
    _description->SetFontSize(42);
    _description->SetFace(FontFace::SansBold);
    _description->SetColor(kTextColor);
    _description->SetAlignment(TextAlignment::Left);
    _description->SetAutoShrink(true);

    auto& track = root.AddChild<Image>("Bar");
    track.SetAnchor({0, 0});
    track.SetPivot({0, 0});
    track.SetAnchoredPosition({kTextLeft, 34});
    track.SetSizeDelta(kBarSize);
    track.SetColor(Color{0, 0, 0, 0.12f});
    _fill = &track.AddChild<Image>("Fill");
    _fill->Stretch();
    _fill->SetType(ImageType::Filled);
    _fill->SetFillMethod(FillMethod::Horizontal);
    _progressText = &track.AddChild<Text>(refs.fonts, "Progress");
    _progressText->Stretch();
    _progressText->SetFontSize(36);
    _progressText->SetFace(FontFace::SansBold);
    _progressText->SetShadow(Color{0, 0, 0, 0.35f}, {0, -2});

    auto& button = root.AddChild<Button>("UIButton_DailyGoalAction");
    button.Place({1, 0.5f}, {-30 - kButtonWidth / 2, 0}, {kButtonWidth, 110});
    button.SetColor(Color::FromRgb(0x3FA535));
    auto& caption = button.AddChild<Text>(refs.fonts, "Caption");
    caption.Stretch(12, 6, 12, 6);
    caption.SetFontSize(44);
    caption.SetFace(FontFace::SansBold);
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.3f}, {0, -3});
    caption.SetText(refs.localization.Localize("play", TextCase::Upper));
    auto& logo = button.AddChild<Text>(refs.fonts, "VideoLogo");
    logo.Stretch();
    logo.SetFontSize(64);
    logo.SetText("\xE2\x96\xB6");
    _action = std::make_unique<UIButton_DailyGoalAction>(UIButton_DailyGoalAction::Refs{
        .button = button,
        .caption = caption,
        .videoLogo = logo,
        .uiSystem = refs.uiSystem,
        .ads = refs.ads,
        .openDailyChallenge = refs.openDailyChallenge,
        .onVideoWatched = refs.onVideoWatched,
    });
}

void UI_DailyGoalView::Activate() {
    // Ends a reveal still running from an earlier call, so that two coroutines never drive the
    // same bar.
    Deactivate();
    const Goal* goal = _goalsManager.Group(_id).ClosestGoal();
    _checkmark->SetActive(false);
    _description->SetText(Description(_goalsManager.Group(_id), _localization));
    // A group without a closest goal stops here, because ShowState dereferences that goal.
    if (goal == nullptr) {
        _action->ThisButton().SetActive(false);
        ShowLook(false);
        _fill->SetFillAmount(0);
        _progressText->SetText({});
        return;
    }
    _action->SetUp(*goal);
    if (!goal->IsCompleted() || _goalsManager.IsCollected(_id)) {
        ShowState();
        return;
    }
    _reveal = _routines.Start(Reveal(*goal));
}

void UI_DailyGoalView::Deactivate() {
    _routines.Kill(_reveal);
    _tweens.Kill(_fill);
}

// Chests open one at a time in slot order: each earlier slot still to open has its turn first.
Routine UI_DailyGoalView::Reveal(const Goal& goal) {
    // The goal is held by reference and read only before the first wait; ShowState looks it up
    // afresh at the end.
    const int target = goal.TargetCompletion;
    ShowLook(false);
    // A target of 3 starts the bar at two thirds with the text 2/3, and a target of 1 starts it
    // empty with 0/1. The last step is then filled in front of the player.
    _fill->SetFillAmount(static_cast<float>(target - 1) / static_cast<float>(target));
    _progressText->SetText(Fraction(target - 1, target));
    // The count is taken once, at the start. With two earlier slots to open, the bar begins to
    // move after at least 2 * 2.0 + 0.5 = 4.5 s, plus the time their chests keep this popup
    // covered.
    for (int earlier = EarlierSlotsToOpen(); earlier > 0; --earlier) {
        // An earlier slot needs a second for its own delay and fill before its chest is due. Until
        // that chest covers the popup the condition below already holds, so a fixed wait has to
        // come first.
        co_await WaitSeconds{kWaitForEarlierChest};
        co_await WaitUntil{[this] { return _isGoalsPopupOnTop(); }};
    }
    co_await WaitSeconds{kDelayBeforeFill};
    _tweens.To<float>([this] { return _fill->FillAmount(); }, [this](const float& amount) { _fill->SetFillAmount(amount); },
                      1.0f, kFillDuration)
        ->SetId(_fill);
    // The sound comes at 0.4 s of the 0.5 s fill, and the remaining 0.1 s is waited out before the
    // finished look appears.
    co_await WaitSeconds{kSoundDelay};
    if (_playCompletionSound) {
        _playCompletionSound();
    }
    co_await WaitSeconds{kFillDuration - kSoundDelay};
    ShowState();
}

// Counts finished but uncollected slots with a lower id, so slot 0 never waits and slot 2 waits
// for two at most.
int UI_DailyGoalView::EarlierSlotsToOpen() const {
    int earlier = 0;
    for (int slot = 0; slot < _id; ++slot) {
        earlier += _goalsManager.Group(slot).IsCompleted() && !_goalsManager.IsCollected(slot) ? 1 : 0;
    }
    return earlier;
}

void UI_DailyGoalView::ShowState() {
    const Goal& goal = *_goalsManager.Group(_id).ClosestGoal();
    if (goal.IsCompleted()) {
        // Also reached for a slot collected before, when Activate shows its finished row again.
        _goalsManager.MarkCollected(_id);
    }
    // Asks the manager again after the marking, so the checkmark follows what was actually
    // recorded.
    const bool done = goal.IsCompleted() && _goalsManager.IsCollected(_id);
    _fill->SetFillAmount(goal.CompletionPercent());
    _progressText->SetText(Fraction(goal.CurrentCompletion, goal.TargetCompletion));
    _checkmark->SetActive(done);
    ShowLook(goal.IsCompleted());
}

// Number and checkmark share the star, and the number is shown only while the checkmark is off.
// Callers therefore set the checkmark before calling this.
void UI_DailyGoalView::ShowLook(bool completed) {
    _background->SetColor(completed ? kDoneBackground : kOpenBackground);
    _fill->SetColor(completed ? kDoneFill : kOpenFill);
    _star->SetColor(completed ? kDoneStar : kOpenStar);
    _starText->SetColor(completed ? kDoneStarText : kOpenStarText);
    _starText->SetActive(!_checkmark->ActiveSelf());
}

std::string UI_DailyGoalView::Description(const GoalsGroup& group, const LocalizationSystem& localization) {
    std::string text;
    const std::string separator = " " + localization.Localize("or") + " ";
    for (const auto& goal : group.Goals) {
        // Keys exist for targets 1 to kLastDescriptionKey, and larger targets share the last one.
        // A target of 8 takes the key ending in _5 but still passes 8 as the argument.
        const int shown = std::clamp(goal->TargetCompletion, 1, kLastDescriptionKey);
        const std::string key = GoalTypeName(goal->GoalType) + "_" + std::to_string(shown);
        // The separator goes in front of every goal but the first; a group with no goals gives an
        // empty text.
        text += (text.empty() ? "" : separator) +
                localization.Localize(key, TextCase::AsIs, {std::to_string(goal->TargetCompletion)});
    }
    return text;
}

}  // namespace tenfold
