/*
 * Answers a score event for a card in a foundation with one flash at that card's place.
 * OnScoreEarned picks the position, Highlight shows a view there, and FreeView supplies the view
 * from the pool, adding a new one under the parent when none is idle. The pooled views share two
 * glow sprites, set up once in the constructor.
 */
#include "board/FoundationHighlightHandler.h"

#include "engine/RenderBackend.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

constexpr int kGlowPixels = 128;
constexpr int kSparkPixels = 24;

}  // namespace

FoundationHighlightHandler::FoundationHighlightHandler(Refs refs) : _refs(refs) {
    if (_refs.backend != nullptr) {
        _glow = Sprite::Whole(_refs.backend->CreateTexture(ShapeArt::Glow(kGlowPixels, Color::White())));
        _spark = Sprite::Whole(_refs.backend->CreateTexture(ShapeArt::Glow(kSparkPixels, Color::White())));
    }
    if (_refs.scoreEvent != nullptr) {
        _subscription =
            _refs.scoreEvent->Subscribe([this](int points, const Card& card) { OnScoreEarned(points, card); });
    }
}

FoundationHighlightHandler::~FoundationHighlightHandler() {
    // Unsubscribed first, so no score event can ask for a view while the pool is being taken off
    // the parent.
    _subscription.Reset();
    for (FoundationContainerHighlightView* view : _allHighlightViews) {
        _refs.parent.DetachChild(*view);
    }
}

void FoundationHighlightHandler::OnScoreEarned(int, const Card& card) {
    // Reveal points are earned on the board; only a card that landed in a foundation flashes.
    if (card.Location() != CardLocation::Foundation) {
        return;
    }
    if (_refs.boardView != nullptr) {
        if (const CardView* view = _refs.boardView->ViewOf(card)) {
            Highlight(view->WorldPosition());
        }
        // With a board present, a card that has no view gets no flash; the containers are not
        // tried as a second choice.
        return;
    }
    // A negative column becomes a huge unsigned number here, so the single bounds check below
    // rejects it too: -1 turns into the largest std::size_t.
    const auto column = std::size_t(card.Column());
    if (column < _refs.containers.size() && _refs.containers[column] != nullptr) {
        Highlight(_refs.containers[column]->WorldPosition());
    }
}

void FoundationHighlightHandler::Highlight(Vector2 worldPosition) {
    FoundationContainerHighlightView& view = FreeView();
    view.SetWorldPosition(worldPosition);
    view.SetActive(true);
    view.Show();
}

void FoundationHighlightHandler::StopAllHighlights() {
    for (FoundationContainerHighlightView* view : _allHighlightViews) {
        view->Hide();
    }
}

FoundationContainerHighlightView& FoundationHighlightHandler::FreeView() {
    for (FoundationContainerHighlightView* view : _allHighlightViews) {
        if (!view->IsBusy()) {
            return *view;
        }
    }
    auto& view = _refs.parent.AddChild<FoundationContainerHighlightView>(
        FoundationContainerHighlightView::Refs{
            .tweens = _refs.tweens,
            .random = _refs.random,
            .glow = _glow,
            .spark = _spark,
        },
        "FoundationHighlight" + std::to_string(_allHighlightViews.size()));
    _allHighlightViews.push_back(&view);
    return view;
}

}  // namespace tenfold
