#include "board/buttons/Popup_WildCardsSelection.h"

#include "services/UISystem.h"

namespace tenfold {
namespace {

const Vector2 kFlareSize{190, 190};
const Vector2 kCardSize{72, 108};
constexpr float kBackdropAlpha = 0.35f;

const char* SuitMark(CardSuit suit) {
    switch (suit) {
        case CardSuit::Spade: return "\xE2\x99\xA0";
        case CardSuit::Heart: return "\xE2\x99\xA5";
        case CardSuit::Club: return "\xE2\x99\xA3";
        case CardSuit::Diamond: return "\xE2\x99\xA6";
    }
    return "";
}

std::string CardLabel(const Card& card) {
    static const char* kValues[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const int value = card.ValueNumber();
    return std::string(value >= 1 && value <= 13 ? kValues[value - 1] : "?") + "\n" + SuitMark(card.Suit());
}

bool IsRed(CardSuit suit) { return suit == CardSuit::Heart || suit == CardSuit::Diamond; }

}  // namespace

Popup_WildCardsSelection::Popup_WildCardsSelection(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_WildCardsSelection"),
      _refs(refs) {
    // The offer comes and goes at once; its cards float in by themselves.
    SetFadeDurations(0.0f, 0.0f);
    SetClosesOnBackKey(false);
    auto& backdrop = RootNode().AddChild<Image>("Backdrop");
    backdrop.Stretch();
    backdrop.SetColor(Color{0.0f, 0.02f, 0.05f, kBackdropAlpha});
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
    _hintHandView.reset();
}

void Popup_WildCardsSelection::BuildFlare(int column) {
    FlareView& view = _flareViews[std::size_t(column)];
    auto& flare = RootNode().AddChild<Button>("Flare" + std::to_string(column));
    flare.SetAnchor({0, 0});
    flare.SetSizeDelta(kFlareSize);
    flare.SetColor(Color::Clear());
    flare.SetPressedScale(0.9f);
    flare.onClick.AddListener([this, column] { OnCardClicked(column); });
    view.flare = &flare;
    auto& glow = flare.AddChild<Image>("Glow");
    glow.Stretch();
    glow.SetSprite(_refs.art.flare);
    glow.SetColor(_refs.art.flare.IsValid() ? Color::White() : Color{1.0f, 0.95f, 0.6f, 0.6f});
    view.glow = &glow;
    auto& card = flare.AddChild<Image>("Card");
    card.Place({0.5f, 0.5f}, {0, 0}, kCardSize);
    card.SetSprite(_refs.art.miniCard);
    card.SetType(ImageType::Sliced);
    view.card = &card;
    auto& text = card.AddChild<Text>(_refs.fonts, "Label");
    text.Stretch(4, 6, 4, 6);
    text.SetFontSize(34);
    text.SetFace(FontFace::SerifBold);
    text.SetLineSpacing(0.9f);
    text.SetAutoShrink(true);
    view.cardText = &text;
    flare.SetActive(false);
}

bool Popup_WildCardsSelection::IsFlareShown(int column) const {
    return _flareViews[std::size_t(column)].flare->ActiveSelf();
}

void Popup_WildCardsSelection::PlayShowTransition(std::function<void()> done) {
    // The offer appears flare by flare in OnOpened; the popup itself opens at once.
    for (auto& view : _flareViews) {
        view.flare->SetActive(false);
    }
    _hintHandView->StopAnimation();
    Popup::PlayShowTransition(std::move(done));
}

void Popup_WildCardsSelection::DeactivateContent() { _hintHandView->Deactivated(); }

void Popup_WildCardsSelection::OnOpened() {
    Popup::OnOpened();
    StopMotions();
    _refs.movesManager.ShowWildCards();
    const auto& chosen = _refs.wildCardsMovesData.Value();
    const float delay = float(chosen.size()) * kStepDelay + kFinalDelay;
    int step = 0;
    int lowestColumn = -1;
    for (const auto& [column, card] : chosen) {
        if (column < 0 || column >= kColumns || !card) {
            continue;
        }
        PresentCard(column, *card, float(step) * kStepDelay + kStepDelay);
        lowestColumn = lowestColumn < 0 ? column : std::min(lowestColumn, column);
        ++step;
    }
    for (const auto& [column, card] : chosen) {
        if (column < 0 || column >= kColumns || !card) {
            continue;
        }
        FlareView& view = _flareViews[std::size_t(column)];
        _refs.tweens.Delay(delay, [this, &view] {
            _refs.tweens.Fade(*view.glow, 1.0f, kMotionDuration);
            _refs.tweens.Scale(*view.card, kCardScale, kMotionDuration)->SetEase(Ease::OutBack);
        })->SetId(this);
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

void Popup_WildCardsSelection::PresentCard(int column, const Card& card, float delay) {
    FlareView& view = _flareViews[std::size_t(column)];
    view.flare->SetAnchoredPosition(_refs.columnEndPosition(column));
    view.cardText->SetText(CardLabel(card));
    view.cardText->SetColor(IsRed(card.Suit()) ? Color::FromRgb(0xD32F2F) : Color::FromRgb(0x1B1B1B));
    view.glow->SetAlpha(0.0f);
    view.card->SetLocalScale({0.0f, 0.0f});
    view.flare->SetActive(true);
    _refs.tweens.Delay(delay, [this, &view] {
        _refs.tweens.Scale(*view.card, 1.0f, kMotionDuration)->SetEase(Ease::OutBack);
    })->SetId(this);
}

void Popup_WildCardsSelection::OnCardClicked(int column) {
    if (!_refs.wildCardsMovesData.Value().contains(column)) {
        return;
    }
    _hintHandView->StopAnimation();
    FlareView& view = _flareViews[std::size_t(column)];
    _refs.tweens.Kill(view.glow);
    _refs.tweens.Kill(view.card);
    view.flare->SetActive(false);
    _refs.movesManager.PlaceWildCard(column);
    if (_refs.wildCardsMovesData.Value().empty()) {
        Close();
    }
}

void Popup_WildCardsSelection::StopMotions() {
    _refs.tweens.Kill(this);
    _hintHandView->StopAnimation();
    for (auto& view : _flareViews) {
        _refs.tweens.Kill(view.glow);
        _refs.tweens.Kill(view.card);
    }
}

}  // namespace tenfold
