#include "board/buttons/Popup_WildCardsSelection.h"

#include <cmath>

#include "board/BoardView.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

// The tap area over a column: a column's width, and tall enough for the enlarged card.
const Vector2 kFlareSize{108, 240};

}  // namespace

Popup_WildCardsSelection::Popup_WildCardsSelection(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_WildCardsSelection"),
      _refs(refs) {
    // The offer comes and goes at once; its cards float in by themselves. Its root stays clear, so the floating
    // cards on the table stay bright, and still takes every tap until the last card is placed.
    SetFadeDurations(0.0f, 0.0f);
    SetClosesOnBackKey(false);
    for (int column = 0; column < kColumns; ++column) {
        BuildFlare(column);
    }
    _hintHandView = std::make_unique<UI_HintHandView>(UI_HintHandView::Refs{
        .parent = RootNode(),
        .routines = refs.routines,
        .tweens = refs.tweens,
        .handSprite = refs.art.pointingHand,
        .settings = refs.handSettings,
    });
    // Every player who takes the wild cards is shown where to put them, and only once they float in place.
    _hintHandView->_forceAnimate = true;
    _hintHandView->_startAutomatically = false;
}

Popup_WildCardsSelection::~Popup_WildCardsSelection() {
    StopMotions();
    for (FlareView& view : _flareViews) {
        if (!view.glowAlive.expired() && view.glow->Parent() != nullptr) {
            view.glow->Parent()->DetachChild(*view.glow);
        }
    }
    _hintHandView.reset();
}

void Popup_WildCardsSelection::BuildFlare(int column) {
    auto& button = RootNode().AddChild<Button>("Flare" + std::to_string(column));
    button.SetAnchor({0, 0});
    button.SetSizeDelta(kFlareSize);
    button.SetColor(Color::Clear());
    button.onClick.AddListener([this, column] { OnCardClicked(column); });
    button.SetActive(false);
    _flareViews[std::size_t(column)].button = &button;
}

void Popup_WildCardsSelection::PlaceGlow(int column) {
    BoardView* board = _board;
    FlareView& view = _flareViews[std::size_t(column)];
    if (board == nullptr) {
        return;
    }
    if (view.glowAlive.expired()) {
        // On the table, so it lies under the card it lights and mirrors with the board.
        auto& glow = board->Content().AddChild<SpriteRenderer>("WildCardFlare" + std::to_string(column));
        glow.SetSprite(_refs.art.flare);
        glow.SetSize({kGlowSize, kGlowSize});
        glow.SetSorting(kGlowSortingOrder, 0);
        view.glow = &glow;
        view.glowAlive = glow.Lifetime();
    }
    view.glow->SetLocalPosition(board->ColumnEndPosition(column));
    view.glow->EnsureGroup().alpha = 0.0f;
    view.glow->SetActive(true);
}

bool Popup_WildCardsSelection::IsFlareShown(int column) const {
    return _flareViews[std::size_t(column)].button->ActiveSelf();
}

CardView* Popup_WildCardsSelection::ViewOf(const Card& card) const {
    BoardView* board = _board;
    return board != nullptr ? board->ViewOf(card) : nullptr;
}

void Popup_WildCardsSelection::PlayShowTransition(std::function<void()> done) {
    // The offer appears card by card in OnOpened; the popup itself opens at once.
    for (FlareView& view : _flareViews) {
        HideFlare(view);
    }
    _hintHandView->StopAnimation();
    Popup::PlayShowTransition(std::move(done));
}

void Popup_WildCardsSelection::DeactivateContent() { _hintHandView->Deactivated(); }

void Popup_WildCardsSelection::HideFlare(FlareView& view) {
    view.button->SetActive(false);
    if (!view.glowAlive.expired()) {
        _refs.tweens.Kill(view.glow);
        view.glow->SetActive(false);
    }
}

void Popup_WildCardsSelection::OnOpened() {
    Popup::OnOpened();
    StopMotions();
    const auto& chosen = _refs.wildCardsMovesData.Value();
    const float delay = float(chosen.size()) * kStepDelay + kFinalDelay;
    int step = 0;
    int lowestColumn = -1;
    for (const auto& [column, card] : chosen) {
        if (column < 0 || column >= kColumns || !card) {
            continue;
        }
        PresentCard(column, card, step, delay);
        lowestColumn = lowestColumn < 0 ? column : std::min(lowestColumn, column);
        ++step;
    }
    if (lowestColumn < 0) {
        return;
    }
    // The hand presses the card that floats over the column, then drags it down onto the column.
    const Vector2 target = _refs.columnEndPosition(lowestColumn);
    _refs.tweens.Delay(delay, [this, target] {
        _hintHandView->Root().SetAnchoredPosition(target);
        _hintHandView->Animate();
    })->SetId(this);
}

void Popup_WildCardsSelection::PresentCard(int column, const CardPtr& held, int step, float delay) {
    FlareView& flare = _flareViews[std::size_t(column)];
    flare.button->SetAnchoredPosition(_refs.columnEndPosition(column));
    flare.button->SetActive(true);
    PlaceGlow(column);
    const float riseStart = float(step) * kStepDelay + kStepDelay;
    CardView* view = ViewOf(*held);
    if (view == nullptr) {
        _refs.tweens.Delay(riseStart + kMotionDuration, [this, column] { _refs.movesManager.ShowWildCard(column); })
            ->SetId(&flare);
    } else {
        // Up from where it lies by a card's height, face up at the top, and back down before it floats over its
        // column.
        const Vector2 rest = view->LocalPosition();
        const Vector2 up = rest + Vector2{0.0f, view->Size().y * std::abs(view->DefaultScale().y)};
        auto rise = _refs.tweens.Move(*view, up, kMotionDuration);
        rise->SetDelay(riseStart).SetId(&flare).SetGuard(view->Lifetime());
        rise->OnComplete([this, &flare, view, column, rest] {
            view->SetSortingOrder(kLiftedSortingOrder);
            _refs.movesManager.ShowWildCard(column);
            _refs.tweens.Move(*view, rest, kMotionDuration)->SetId(&flare).SetGuard(view->Lifetime());
        });
    }
    _refs.tweens.Delay(delay, [this, &flare, column, held] {
        if (!flare.glowAlive.expired()) {
            _refs.tweens.Fade(*flare.glow, 1.0f, kMotionDuration);
        }
        BoardView* board = _board;
        CardView* view = ViewOf(*held);
        if (board == nullptr || view == nullptr) {
            return;
        }
        // One and a half times the card's own size, however the screen has sized the cards.
        const Vector2 size = view->DefaultScale();
        view->SetScale({kCardScale * size.x, kCardScale * size.y, kCardScale});
        const Vector2 over = board->ColumnEndPosition(column);
        view->SetPosition({over.x, over.y, kFloatDepth});
        // A lifted card may be the one a journey goal asks to turn up.
        _refs.tweens.Delay(kMotionDuration, [this, held] {
            if (BoardView* shown = _board) {
                shown->AnimateJourneyGoalCompletion(nullptr, held.get());
            }
        })->SetId(this);
    })->SetId(&flare);
}

void Popup_WildCardsSelection::OnCardClicked(int column) {
    const auto& chosen = _refs.wildCardsMovesData.Value();
    const auto entry = chosen.find(column);
    if (entry == chosen.end() || !entry->second) {
        return;
    }
    const CardPtr card = entry->second;
    _hintHandView->StopAnimation();
    FlareView& flare = _flareViews[std::size_t(column)];
    // A card tapped before it has floated in place stops where it is and goes to its column.
    _refs.tweens.Kill(&flare);
    flare.button->SetActive(false);
    if (!flare.glowAlive.expired()) {
        _refs.tweens.Kill(flare.glow);
        _refs.tweens.Fade(*flare.glow, 0.0f, kMotionDuration);
    }
    if (CardView* view = ViewOf(*card)) {
        view->SetScale({CardView::DefaultScaleRequest, CardView::DefaultScaleRequest, 1.0f});
    }
    _refs.movesManager.PlaceWildCard(column);
    if (_refs.wildCardsMovesData.Value().empty()) {
        Close();
    }
}

void Popup_WildCardsSelection::StopMotions() {
    _refs.tweens.Kill(this);
    _hintHandView->StopAnimation();
    for (FlareView& view : _flareViews) {
        _refs.tweens.Kill(&view);
        if (!view.glowAlive.expired()) {
            _refs.tweens.Kill(view.glow);
        }
    }
}

}  // namespace tenfold
