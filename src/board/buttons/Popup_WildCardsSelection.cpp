#include "board/buttons/Popup_WildCardsSelection.h"

#include <cmath>

#include "board/BoardView.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

// The tap area over a column: a column's width, and tall enough for the enlarged card.
const Vector2 kFlareSize{108, 240};

}  // namespace

UINode& Popup_WildCardsSelection::MakeRoot(UINode& layer) {
    auto& root = layer.AddChild<Image>("Popup_WildCardsSelection");
    root.Stretch();
    // Clear, so the floating cards on the table stay bright; the board under the offer still takes no taps until
    // every card is placed.
    root.SetColor(Color::Clear());
    root.SetRaycastTarget(true);
    return root;
}

Popup_WildCardsSelection::Popup_WildCardsSelection(const Refs& refs)
    : UIBehaviour(refs.uiSystem, MakeRoot(refs.layer), {&refs.state}), _refs(refs) {
    for (int column = 0; column < kColumns; ++column) {
        BuildFlare(column);
    }
    _hintHandView = std::make_unique<UI_HintHandView>(UI_HintHandView::Refs{
        static_cast<UINode&>(Root()), refs.routines, refs.tweens, refs.art.pointingHand, refs.handSettings});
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
    Disable();
    _refs.layer.DetachChild(Root());
}

void Popup_WildCardsSelection::BuildFlare(int column) {
    auto& button = static_cast<UINode&>(Root()).AddChild<Button>("Flare" + std::to_string(column));
    button.SetAnchor({0, 0});
    button.SetSizeDelta(kFlareSize);
    button.SetColor(Color::Clear());
    button.onClick.AddListener([this, column] { OnCardClicked(column); });
    button.SetActive(false);
    _flareViews[std::size_t(column)].button = &button;
}

void Popup_WildCardsSelection::PlaceGlow(int column) {
    BoardView* board = _refs.boardViewReference.objectReference;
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
    BoardView* board = _refs.boardViewReference.objectReference;
    return board != nullptr ? board->ViewOf(card) : nullptr;
}

void Popup_WildCardsSelection::PlayShowTransition(std::function<void()> done) {
    // The offer appears card by card in OnOpened; the popup itself opens at once.
    for (FlareView& view : _flareViews) {
        HideFlare(view);
    }
    _hintHandView->StopAnimation();
    done();
}

void Popup_WildCardsSelection::DeactivateContent() {
    _hintHandView->Deactivated();
    ReturnUnplacedCards();
}

void Popup_WildCardsSelection::ReturnUnplacedCards() {
    // Closed (by the back key) before every card was placed: the cards left go back where they lay, as they were.
    auto chosen = _refs.wildCardsMovesData.Value();
    if (chosen.empty()) {
        return;
    }
    StopMotions();
    _refs.wildCardsMovesData.SetValue({});
    BoardView* board = _refs.boardViewReference.objectReference;
    for (auto& [column, card] : chosen) {
        HideFlare(_flareViews[std::size_t(column)]);
        if (!card) {
            continue;
        }
        card->ForceOpen(false);
        if (CardView* view = ViewOf(*card)) {
            view->SetSortingOrder(0);
            view->SetScale({CardView::DefaultScaleRequest, CardView::DefaultScaleRequest, 1.0f});
            view->SetOpened();
        }
    }
    if (board != nullptr) {
        board->ReloadStock();
        for (int column = 0; column < kColumns; ++column) {
            board->ReloadColumn(column);
        }
    }
}

void Popup_WildCardsSelection::HideFlare(FlareView& view) {
    view.button->SetActive(false);
    if (!view.glowAlive.expired()) {
        _refs.tweens.Kill(view.glow);
        view.glow->SetActive(false);
    }
}

void Popup_WildCardsSelection::OnOpened() {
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
        _refs.tweens.Delay(riseStart + kMotionDuration, [held] { held->ForceOpen(true); })->SetId(this);
    } else {
        // Up from where it lies by a card's height, face up at the top, and back down before it floats over its
        // column.
        const Vector2 rest = view->LocalPosition();
        const Vector2 up = rest + Vector2{0.0f, view->Size().y * std::abs(view->DefaultScale().y)};
        auto rise = _refs.tweens.Move(*view, up, kMotionDuration);
        rise->SetDelay(riseStart).SetId(this).SetGuard(view->Lifetime());
        rise->OnComplete([this, view, held, rest] {
            view->SetSortingOrder(kLiftedSortingOrder);
            held->ForceOpen(true);
            _refs.tweens.Move(*view, rest, kMotionDuration)->SetId(this).SetGuard(view->Lifetime());
        });
    }
    _refs.tweens.Delay(delay, [this, column, held] {
        FlareView& shown = _flareViews[std::size_t(column)];
        if (!shown.glowAlive.expired()) {
            _refs.tweens.Fade(*shown.glow, 1.0f, kMotionDuration);
        }
        BoardView* board = _refs.boardViewReference.objectReference;
        CardView* view = ViewOf(*held);
        if (board == nullptr || view == nullptr) {
            return;
        }
        view->SetScale({kCardScale, kCardScale, kCardScale});
        const Vector2 over = board->ColumnEndPosition(column);
        view->SetPosition({over.x, over.y, kFloatDepth});
        // A lifted card may be the one a journey goal asks to turn up.
        _refs.tweens.Delay(kMotionDuration, [this, held] {
            if (BoardView* shown = _refs.boardViewReference.objectReference) {
                shown->AnimateJourneyGoalCompletion(nullptr, held.get());
            }
        })->SetId(this);
    })->SetId(this);
}

void Popup_WildCardsSelection::OnCardClicked(int column) {
    auto chosen = _refs.wildCardsMovesData.Value();
    const auto entry = chosen.find(column);
    if (entry == chosen.end()) {
        return;
    }
    _hintHandView->StopAnimation();
    FlareView& flare = _flareViews[std::size_t(column)];
    flare.button->SetActive(false);
    if (!flare.glowAlive.expired()) {
        _refs.tweens.Kill(flare.glow);
        _refs.tweens.Fade(*flare.glow, 0.0f, kMotionDuration);
    }
    CardPtr card = entry->second;
    chosen.erase(entry);
    const bool last = chosen.empty();
    _refs.wildCardsMovesData.SetValue(std::move(chosen));
    card->ForceOpen(false);
    if (CardView* view = ViewOf(*card)) {
        view->SetScale({CardView::DefaultScaleRequest, CardView::DefaultScaleRequest, 1.0f});
    }
    _refs.movesManager.DoMoveToColumn(*card, column, MoveType::WildCards);
    if (last) {
        uiSystem.OnBack();
    }
}

void Popup_WildCardsSelection::StopMotions() {
    _refs.tweens.Kill(this);
    _hintHandView->StopAnimation();
    for (FlareView& view : _flareViews) {
        if (!view.glowAlive.expired()) {
            _refs.tweens.Kill(view.glow);
        }
    }
}

}  // namespace tenfold
