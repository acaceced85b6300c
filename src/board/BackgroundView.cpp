/*
 * Stacks three screen-filling layers under one node: the table picture and, above it, two tints
 * that are always present and shown through their group's alpha. Events reload the picture and the
 * tints separately, and enabling reloads both, so changes missed while disabled are picked up.
 */
#include "board/BackgroundView.h"

#include "flow/TableLook.h"

namespace tenfold {

BackgroundView::BackgroundView(Refs refs) : _refs(refs) {
    _root = &_refs.parent.AddChild<Node>("Background");
    _mainView = &AddLayer("MainView", TableLook::TableColor, 0);
    _dailyChallengeOverlay = &AddLayer("DailyChallengeOverlay", DailyChallengeTint, 1);
    _jigsawEventOverlay = &AddLayer("JigsawEventOverlay", JigsawEventTint, 2);
}

BackgroundView::~BackgroundView() {
    // The subscriptions call into this view, so they end before its layers are detached.
    OnDisable();
    _refs.parent.DetachChild(*_root);
}

ScreenBackdrop& BackgroundView::AddLayer(const char* name, Color color, int order) {
    auto& layer = _root->AddChild<ScreenBackdrop>(name);
    layer.SetColor(color);
    layer.SetSorting(SortingLayer, order);
    return layer;
}

void BackgroundView::OnEnable() {
    // A filled list marks the view as enabled; a second call would otherwise subscribe twice.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onBackgroundLoadedEvent.Subscribe([this] { ReloadBackground(); }));
    for (SimpleEvent* event : {&_refs.onNewGameStartedEvent, &_refs.onNewChallengeStartedEvent}) {
        _subscriptions.push_back(event->Subscribe([this] { ReloadOverlays(); }));
    }
    ReloadBackground();
    ReloadOverlays();
}

void BackgroundView::OnDisable() {
    _subscriptions.clear();
}

void BackgroundView::ReloadBackground() {
    const Sprite sprite = Sprite::Whole(_refs.themesManager.Background());
    // Without a valid picture the layer and the aspect ratio stay as they were.
    if (!sprite.IsValid()) {
        return;
    }
    _mainView->SetSprite(sprite);
    _mainView->SetColor(Color::White());
    _aspectRatio = sprite.region.width / sprite.region.height;
}

void BackgroundView::ReloadOverlays() {
    const GameTypes type = _refs.gameTypeVariable.Value();
    _dailyChallengeOverlay->EnsureGroup().alpha = type == GameTypes::DailyChallenge ? 1.0f : 0.0f;
    _jigsawEventOverlay->EnsureGroup().alpha = type == GameTypes::JigsawEvent ? 1.0f : 0.0f;
}

float BackgroundView::OverlayAlpha(const Node& overlay) {
    const CanvasGroup* group = overlay.Group();
    // A node without a group counts as fully shown.
    return group ? group->alpha : 1.0f;
}

}  // namespace tenfold
