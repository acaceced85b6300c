#include "shell/menu/UI_Menu_LayoutGameModes.h"

#include <algorithm>

namespace tenfold {
namespace {

constexpr float kNewJigsawPanelHeight = 154.0f;
// Folded away: the panel's content hidden and its room taken back from the panels below it.
constexpr float kFoldedJigsawPanelHeight = -25.0f;
// Between the lowest panel and the first line of the game modes, and between their last line and the bottom bar.
constexpr float kModesMargin = 24.0f;

}  // namespace

void UI_Menu_LayoutGameModes::Activated() {
    Apply();
    _jigsawSubscription = _refs.jigsaw.OnChanged().Subscribe([this] { Apply(); });
}

void UI_Menu_LayoutGameModes::Apply() {
    const bool old = _refs.mainMenuOldLayoutConfig.Value();
    const bool journeys = _refs.journeys.IsEnabled();
    const bool jigsaw = _refs.jigsaw.IsEnabled();

    _refs.oldLayoutViews.SetActive(old);
    _refs.newLayoutViews.SetActive(!old);
    const float middleScale = old ? 1.0f : 0.0f;
    _refs.middleContent.SetLocalScale({middleScale, middleScale});

    // Side by side along the top of the content; the row's top edge is the content's, so the modes below keep
    // clear of the panels whatever the height of the screen.
    if (old && journeys) {
        Put(_refs.checkInPanel, {0.5f, 0.5f}, {-335, -310}, 0.8f);
        Put(_refs.dailyGoalsPanel, {0.5f, 0.5f}, {335, -310}, 0.8f);
    } else {
        Put(_refs.checkInPanel, {0.5f, 1}, {-261, 0}, 1.0f);
        Put(_refs.dailyGoalsPanel, {0.5f, 1}, {261, 0}, 1.0f);
    }
    const bool unfolded = !old && jigsaw;
    const Vector2 size = _refs.newLayoutJigsawPanel.SizeDelta();
    _refs.newLayoutJigsawPanel.SetSizeDelta({size.x, unfolded ? kNewJigsawPanelHeight : kFoldedJigsawPanelHeight});
    _refs.newLayoutJigsawContent.SetActive(unfolded);
    PlaceOldLayoutPanels(journeys, jigsaw);

    _refs.checkInPanel.SetActive(_refs.checkIn.IsEnabled());
    _refs.dailyGoalsPanel.SetActive(_refs.dailyGoals.IsEnabled());
    _refs.newLayoutJigsawPanel.SetActive(jigsaw);
    _refs.oldLayoutJigsawPanel.SetActive(jigsaw);
    _refs.dailyChallengePanel.SetActive(_refs.dailyChallenge.IsEnabled());

    const float depth = DepthOfTopPanels();
    _refs.gameModes.SetClearance(depth + kModesMargin, kModesMargin);
}

float UI_Menu_LayoutGameModes::DepthOfTopPanels() const {
    float depth = 0.0f;
    for (const UINode* panel : {&_refs.checkInPanel, &_refs.dailyGoalsPanel}) {
        if (panel->ActiveSelf()) {
            const float height = panel->SizeDelta().y * panel->LocalScale().y;
            depth = std::max(depth, panel->Pivot().y * height - panel->AnchoredPosition().y);
        }
    }
    return depth;
}

void UI_Menu_LayoutGameModes::PlaceOldLayoutPanels(bool journeys, bool jigsaw) {
    _refs.oldLayoutJigsawPanel.SetAnchoredPosition(journeys ? Vector2{263, 210} : Vector2{-263, -150});
    const float x = journeys || jigsaw ? 263.0f : 0.0f;
    const float y = journeys && jigsaw ? -285.0f : -150.0f;
    const float scale = journeys ? 0.7f : (jigsaw ? 0.8f : 1.0f);
    _refs.dailyChallengePanel.SetAnchoredPosition({x, y});
    _refs.dailyChallengePanel.SetLocalScale({scale, scale});
}

void UI_Menu_LayoutGameModes::Put(UINode& panel, Vector2 pivot, Vector2 position, float scale) {
    panel.SetAnchor({0.5f, 1});
    panel.SetPivot(pivot);
    panel.SetAnchoredPosition(position);
    panel.SetLocalScale({scale, scale});
}

}  // namespace tenfold
