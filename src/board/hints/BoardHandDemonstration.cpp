#include "board/hints/BoardHandDemonstration.h"

namespace tenfold {
namespace {

// Below the top edge of the card, on the strip that stays in sight when other cards lie over it.
constexpr float kPressBelowTop = 0.3f;

}  // namespace

BoardHandDemonstration::BoardHandDemonstration(const Refs& refs)
    : _refs(refs),
      _hand(std::make_unique<UI_HintHandView>(UI_HintHandView::Refs{
          .parent = refs.layer,
          .routines = refs.routines,
          .tweens = refs.tweens,
          .handSprite = refs.handSprite,
          .settings = refs.settings,
      })) {
    // The board starts the hand itself once the deal has settled.
    _hand->_startAutomatically = false;
    _hand->onRoundStarted = [this] { Aim(); };
}

BoardHandDemonstration::~BoardHandDemonstration() { OnDisable(); }

void BoardHandDemonstration::OnEnable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    _subscriptions.push_back(_refs.uiSystem.onStateChanged.Subscribe([this](UIStateBase* state, bool) {
        if (state == &_refs.mainState) {
            _hand->Activated();
            Restart();
        } else {
            _hand->Deactivated();
        }
    }));
    _subscriptions.push_back(_refs.onMoveCompletedEvent.Subscribe([this](const Move&) { Restart(); }));
    _subscriptions.push_back(_refs.onCardsDealCompletedEvent.Subscribe([this] { Restart(); }));
    _subscriptions.push_back(_refs.boardView.OnCardDragStarted().Subscribe([this](Card&) { _hand->StopAnimation(); }));
    for (CardEvent* event : {&_refs.boardView.OnCardClick(), &_refs.boardView.OnCardDrop()}) {
        _subscriptions.push_back(event->Subscribe([this](Card&) { Restart(); }));
    }
    Restart();
}

void BoardHandDemonstration::OnDisable() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    _subscriptions.clear();
    _hand->StopAnimation();
}

void BoardHandDemonstration::Restart() {
    if (OnBoard()) {
        _hand->Animate();
    } else {
        _hand->StopAnimation();
    }
}

const Card* BoardHandDemonstration::TargetCard() const {
    std::optional<Move> move = _refs.hintsManager.GetNextMoveHint();
    if (!move || move->FromLocation() != CardLocation::Board || move->CardIds().empty()) {
        // The hint may be a deal; any card a tap would move shows the drag just as well.
        move.reset();
        for (const Card* card : _refs.cardsManager.GetInteractableCards()) {
            if ((move = _refs.hintsManager.GetNextMoveForCard(*card))) {
                break;
            }
        }
    }
    return move && !move->CardIds().empty() ? _refs.cardsManager.GetCardWithId(move->CardIds().front()) : nullptr;
}

void BoardHandDemonstration::Aim() {
    const Card* card = _refs.inputsHandler.IsInputsLocked() || !OnBoard() ? nullptr : TargetCard();
    const CardView* view = card ? _refs.boardView.ViewOf(*card) : nullptr;
    if (!view) {
        // Nothing to show now; the next move or deal starts the hand again.
        _hand->StopAnimation();
        return;
    }
    const Vector2 centre = view->WorldPosition();
    const float top = centre.y + view->Size().y * view->DefaultScale().y * 0.5f;
    const Vector2 press{centre.x, top - kPressBelowTop};
    const Vector2 screen = _refs.scene.MainCamera().WorldToScreenPoint(press);
    _hand->Root().SetAnchoredPosition(_refs.scene.ScreenToCanvas(screen));
}

}  // namespace tenfold
