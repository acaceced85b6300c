/*
 * Draws the star count against its target as a chest, a filled bar and a text, and plays the fill
 * that can end in the chest being given. Reloading sets all of it at once from the stars manager;
 * the animated paths run one routine, which tweens the bar, then changes the text, then stays,
 * goes back or shakes the chest. Tweens are tied to the chest and the bar and the routine to one
 * handle, so each new start or reload can stop what ran before it.
 */
#include "progression/starchest/StarsProgressView.h"

#include <algorithm>
#include <string>

namespace tenfold {
namespace {

constexpr Vector2 kProgressChestSize{300, 240};
constexpr Vector2 kProgressBarSize{560, 56};
constexpr Vector2 kProgressStarSize{96, 96};
constexpr float kProgressBarGap = 30.0f;
constexpr float kProgressCountFontSize = 40.0f;
constexpr float kProgressRowGap = 24.0f;

std::string ProgressStarsText(int count, int target) {
    return std::to_string(count) + "/" + std::to_string(target);
}

// Makes a picture that takes no taps. A valid sprite is tinted white to keep its own colours;
// without one the fallback colour fills a plain block.
Image& AddProgressImage(UINode& parent, const char* name, const Sprite& sprite, const Color& fallback) {
    auto& image = parent.AddChild<Image>(name);
    image.SetSprite(sprite);
    image.SetColor(sprite.IsValid() ? Color::White() : fallback);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

StarsProgressView::StarsProgressView(const Refs& refs, UINode& parent, bool showPreviousState)
    : _refs(refs), _root(parent.AddChild<UINode>("StarsProgressView")), _showPreviousState(showPreviousState) {
    _root.Place({0.5f, 0.5f}, {0, 0}, kSize);
    _chest = &AddProgressImage(_root, "Chest", refs.art.chestClosed, StarChestArt::kChestColor);
    _chest->Place({0.5f, 1}, {0, -kProgressChestSize.y / 2}, kProgressChestSize);

    // The star overlaps the bar's left end, so the bar sits a little to the right for the pair to look centred.
    auto& track = AddProgressImage(_root, "BarTrack", {}, StarChestArt::kBarTrackColor);
    // The bar's centre is 24 right of the middle, so it spans -256 to 304; the star, centred on
    // its left end, reaches 48 further to -304, which makes the pair symmetrical. Downwards the
    // centre is at 240 + 30 + 28 = 298.
    track.Place({0.5f, 1},
                {kProgressStarSize.x / 4, -(kProgressChestSize.y + kProgressBarGap + kProgressBarSize.y / 2)},
                kProgressBarSize);
    _barTrack = &track;
    _barFill = &AddProgressImage(track, "BarFill", {}, StarChestArt::kBarFillColor);
    _barFill->Stretch(6, 6, 6, 6);
    _barFill->SetType(ImageType::Filled);
    _barFill->SetFillMethod(FillMethod::Horizontal);
    _count = &track.AddChild<Text>(refs.fonts, "Count");
    _count->Stretch();
    _count->SetFontSize(kProgressCountFontSize);
    _count->SetFace(FontFace::SansBold);
    _count->SetColor(Color::White());
    _count->SetShadow(Color{0, 0, 0, 0.45f}, {0, -3});
    _count->SetWrap(false);
    _star = &AddProgressImage(track, "Star", refs.art.star, StarChestArt::kStarColor);
    _star->Place({0, 0.5f}, {0, 0}, kProgressStarSize);
}

// The routine and the tween callbacks hold a pointer to this view, so they must be stopped before
// it goes.
StarsProgressView::~StarsProgressView() {
    StopAnimations();
}

void StarsProgressView::LayOutInRow(Vector2 size) {
    _root.SetSizeDelta(size);
    // The chest keeps its 300 by 240 proportions: a row 120 tall gives a chest 150 wide.
    const Vector2 chest{size.y * kProgressChestSize.x / kProgressChestSize.y, size.y};
    _chest->Place({0, 0.5f}, {chest.x / 2, 0}, chest);
    // Half the star sticks out to the left of the bar, so its 48 units come off along with the
    // gap. A row of 760 by 120 leaves 760 - 150 - 48 - 24 = 538 for the bar.
    const float barWidth = size.x - chest.x - kProgressStarSize.x / 2 - kProgressRowGap;
    _barTrack->Place({1, 0.5f}, {-barWidth / 2, 0}, {barWidth, kProgressBarSize.y});
}

void StarsProgressView::StopAnimations() {
    _refs.routines.Kill(_progress);
    _refs.tweens.Kill(_chest);
    _refs.tweens.Kill(_barFill);
}

void StarsProgressView::Show(int count, int target) {
    _count->SetText(ProgressStarsText(count, target));
    // 3 of 5 fills 0.6 of the bar; 7 of 5 stops at 1 though the text still reads "7/5". A target
    // of zero or less gives an empty bar instead of a division by zero.
    _barFill->SetFillAmount(target > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f)
                                       : 0.0f);
}

void StarsProgressView::ShowFull(int target) {
    _count->SetText(ProgressStarsText(target, target));
    _barFill->SetFillAmount(1.0f);
}

// The art is held by reference, so reading it again picks up sprites that were loaded after the
// constructor ran.
void StarsProgressView::ApplyArt() {
    _chest->SetSprite(_refs.art.chestClosed);
    _chest->SetColor(_refs.art.chestClosed.IsValid() ? Color::White() : StarChestArt::kChestColor);
    _star->SetSprite(_refs.art.star);
    _star->SetColor(_refs.art.star.IsValid() ? Color::White() : StarChestArt::kStarColor);
}

// Stopping comes first, or a running shake would turn the chest again after the reset. Activating
// it undoes the hiding done when a chest was given.
void StarsProgressView::ShowChestAtRest() {
    StopAnimations();
    ApplyArt();
    _chest->SetActive(true);
    _chest->SetLocalRotation(0.0f);
}

void StarsProgressView::ReloadView() {
    if (!_showPreviousState) {
        ShowCurrent();
        return;
    }
    ShowChestAtRest();
    Show(_refs.starsManager.PreviousState_StarsCount, _refs.starsManager.PreviousState_LevelTargetStars);
}

void StarsProgressView::ShowCurrent() {
    ShowChestAtRest();
    Show(_refs.starsManager.StarsCount(), _refs.starsManager.LevelTargetStars());
}

void StarsProgressView::ReloadViewIfFilled() {
    // The previous target is used because the full level is the one being left, not the one that
    // follows.
    if (_refs.starsManager.IsNewLevelReached()) {
        ShowFull(_refs.starsManager.PreviousState_LevelTargetStars);
    }
}

// Shares its routine handle with FillToCurrent, so starting either one replaces the other.
void StarsProgressView::AnimateProgress() {
    _refs.routines.Kill(_progress);
    _progress = _refs.routines.Start(Progress(true));
}

void StarsProgressView::FillToCurrent() {
    _refs.routines.Kill(_progress);
    _progress = _refs.routines.Start(Progress(false));
}

Routine StarsProgressView::Progress(bool leave) {
    const StarsManager& stars = _refs.starsManager;
    // Read once before the waits, so the bar, the text and the way out all follow the same answer.
    const bool full = stars.IsNewLevelReached();
    const float fill = full ? 1.0f : std::min(stars.Completion(), 1.0f);
    // The tween's id is the bar itself, which lets this line and StopAnimations find it; two fills
    // at once would fight over the amount.
    _refs.tweens.Kill(_barFill);
    _refs.tweens
        .To<float>([this] { return _barFill->FillAmount(); },
                   [this](const float& amount) { _barFill->SetFillAmount(amount); }, fill, kFillDuration)
        ->SetId(_barFill);
    // This delay equals the fill's duration, 0.33 seconds, so the number changes as the bar
    // arrives.
    co_await WaitSeconds{kTextDelay};
    const int previousTarget = stars.PreviousState_LevelTargetStars;
    _count->SetText(full ? ProgressStarsText(previousTarget, previousTarget)
                         : ProgressStarsText(stars.StarsCount(), previousTarget));
    if (!leave) {
        co_return;
    }
    // The routine ends here and the shake goes on as a tween of its own, so killing the routine
    // alone does not stop it.
    if (full) {
        AnimateAndGiveRewards(true);
        co_return;
    }
    co_await WaitSeconds{kBackDelay};
    _refs.uiSystem.OnBack();
}

void StarsProgressView::AnimateAndGiveRewards(bool goBack) {
    _refs.tweens.Kill(_chest);
    _chest->SetLocalRotation(0.0f);
    _refs.tweens.PunchRotation(*_chest, kShakeDegrees, kShakeDuration, kShakeVibrato, kShakeElasticity)
        ->OnComplete([this, goBack] {
            // Going back comes before the chest is given: giving it opens the rewards popup, and a
            // later OnBack would act on that one.
            if (goBack) {
                _refs.uiSystem.OnBack();
            }
            _chest->SetActive(false);
            _refs.rewardsManager.GiveStarChestReward();
        });
}

}  // namespace tenfold
