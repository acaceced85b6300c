/*
 * Reads the rule's validity and points from the XP manager on each activation, so a line shown
 * again follows the current game; the constructor only supplies the recipe for the pop.
 */
#include "progression/xp/XP_RewardView.h"

#include "services/LocalizationSystem.h"

namespace tenfold {
namespace {

constexpr float kRewardLinePunch = 0.25f;
constexpr float kRewardLinePunchDuration = 0.35f;

}  // namespace

XP_RewardView::XP_RewardView(const Refs& refs)
    : UIBehaviour_Component(refs.owner),
      _refs(refs),
      _animationController(refs.tweens, refs.view, [](TweenManager& tweens, Node& target) {
          return tweens.PunchScale(target, {kRewardLinePunch, kRewardLinePunch}, kRewardLinePunchDuration, 6);
      }) {}

void XP_RewardView::Activated() {
    _refs.view.SetActive(IsVisible());
    // Set even while the line is hidden; 20 points read "+20" with the default pattern.
    _refs.rewardValueView.SetText(
        FormatText(_refs.contextString, {std::to_string(_refs.xpManager.GetXpReward(_refs.xpRewardType))}));
}

}  // namespace tenfold
