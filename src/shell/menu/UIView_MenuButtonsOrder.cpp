/*
 * Turns the configured identifiers and the modes' unlock states into one order, then applies it to
 * the sibling order of the button nodes. Order works on plain values and touches no node; Arrange
 * reads the entries, shows or hides their buttons and moves them.
 */
#include "shell/menu/UIView_MenuButtonsOrder.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tenfold {
namespace {

using MenuButton = UIView_MenuButtonsOrder::MenuButton;

// The match is exact, including case; an unknown identifier gives nullopt, which Order skips.
std::optional<MenuButton> FromIdentifier(const std::string& identifier) {
    if (identifier == "new_deal") {
        return MenuButton::NewDeal;
    }
    if (identifier == "daily_challenge") {
        return MenuButton::DailyChallenge;
    }
    if (identifier == "jigsaw") {
        return MenuButton::Jigsaw;
    }
    if (identifier == "journey") {
        return MenuButton::Journeys;
    }
    return std::nullopt;
}

UIView_MenuButtonsOrder::ModeState StateOf(const IMenuModeEntry& entry) {
    return {.unlocked = entry.IsUnlocked(), .unlockLevel = entry.UnlockLevel()};
}

}  // namespace

UIView_MenuButtonsOrder::UIView_MenuButtonsOrder(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}

std::vector<MenuButton> UIView_MenuButtonsOrder::Order(const std::vector<std::string>& featureButtonsOrder,
                                                       ModeState dailyChallenge, ModeState jigsaw, ModeState journeys) {
    // A new deal has no entry of its own, so it counts as unlocked from level 0.
    const std::pair<MenuButton, ModeState> modes[] = {{MenuButton::NewDeal, {.unlocked = true, .unlockLevel = 0}},
                                                      {MenuButton::DailyChallenge, dailyChallenge},
                                                      {MenuButton::Jigsaw, jigsaw},
                                                      {MenuButton::Journeys, journeys}};
    std::vector<std::pair<MenuButton, ModeState>> byLevel(std::begin(modes), std::end(modes));
    // The sort is stable, so modes with equal unlock levels keep the sequence of the array above.
    std::stable_sort(byLevel.begin(), byLevel.end(),
                     [](const auto& a, const auto& b) { return a.second.unlockLevel < b.second.unlockLevel; });

    std::vector<MenuButton> order;
    const auto placed = [&order](MenuButton button) {
        return std::find(order.begin(), order.end(), button) != order.end();
    };
    for (const std::string& identifier : featureButtonsOrder) {
        const std::optional<MenuButton> button = FromIdentifier(identifier);
        // A repeated identifier counts only at its first place, so no button enters the order
        // twice.
        if (!button || placed(*button)) {
            continue;
        }
        const auto mode = std::find_if(std::begin(modes), std::end(modes),
                                       [&](const auto& entry) { return entry.first == *button; });
        // A locked mode is passed over here even when configured first, and is placed by level
        // below.
        if (mode->second.unlocked) {
            order.push_back(*button);
        }
    }
    // With "jigsaw", "journey" configured, jigsaw unlocked at 5, journeys locked until 8 and the
    // daily challenge at 3, the first loop places jigsaw alone. This one adds new deal (0), daily
    // challenge (3) and journeys (8).
    for (const auto& [button, state] : byLevel) {
        if (!placed(button)) {
            order.push_back(button);
        }
    }
    order.push_back(MenuButton::Replay);
    return order;
}

void UIView_MenuButtonsOrder::Arrange() {
    // Enabled decides visibility, unlocked only the place: a locked mode can still show, and a
    // disabled one is hidden but ordered all the same.
    _refs.dailyChallenge.SetActive(_refs.dailyChallengeEntry.IsEnabled());
    _refs.jigsawPuzzle.SetActive(_refs.jigsawEntry.IsEnabled());
    _refs.journeysEvent.SetActive(_refs.journeysEntry.IsEnabled());
    // Moving each button to the end in turn leaves the k-th of the order at place k + 1, behind the first element.
    for (MenuButton button : Order(_refs.featureButtonsOrderConfig.Value(), StateOf(_refs.dailyChallengeEntry),
                                   StateOf(_refs.jigsawEntry), StateOf(_refs.journeysEntry))) {
        Node(button).SetAsLastSibling();
    }
}

UINode& UIView_MenuButtonsOrder::Node(MenuButton button) const {
    switch (button) {
        case MenuButton::NewDeal:
            return _refs.newDeal;
        case MenuButton::DailyChallenge:
            return _refs.dailyChallenge;
        case MenuButton::Jigsaw:
            return _refs.jigsawPuzzle;
        case MenuButton::Journeys:
            return _refs.journeysEvent;
        // Replay leaves the switch for the return below, which also gives the function a result on
        // every path.
        case MenuButton::Replay:
            break;
    }
    return _refs.replay;
}

}  // namespace tenfold
