#pragma once

#include <array>
#include <functional>
#include <memory>

#include "board/buttons/BarArt.h"
#include "board/hints/UI_HintHandView.h"
#include "engine/Button.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "rules/DictionaryVariable_IntCard.h"
#include "rules/MovesManager.h"
#include "services/Popup.h"

namespace tenfold {

class BoardView;
class CardView;

// The wild cards' offer: each chosen card rises from where it lies, turns face up and floats, enlarged, in a glow
// over the column it fits; a tap there drops it on that column. The popup closes when the last card is placed, and
// only then: the back key leaves it.
class Popup_WildCardsSelection : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        const BarArt& art;
        UINode& layer;
        MovesManager& movesManager;
        DictionaryVariable_IntCard& wildCardsMovesData;
        // Where the end of a board column is, in the layer's units from its lower-left corner.
        std::function<Vector2(int column)> columnEndPosition;
        UI_HintHandView::Settings handSettings;
    };

    explicit Popup_WildCardsSelection(const Refs& refs);
    ~Popup_WildCardsSelection() override;

    // The table whose card views float; without one the offer still places the cards.
    void AttachBoard(BoardView& board) { _board = &board; }
    void OnOpened() override;
    void DeactivateContent() override;
    void OnCardClicked(int column);

    static constexpr int kColumns = 10;
    Button& Flare(int column) const { return *_flareViews[std::size_t(column)].button; }
    bool IsFlareShown(int column) const;
    // The glow on the table behind the floating card; none until the offer has opened over a board.
    const SpriteRenderer* FlareGlow(int column) const { return _flareViews[std::size_t(column)].glow; }
    UI_HintHandView& HintHandView() const { return *_hintHandView; }

    static constexpr float kStepDelay = 0.3f;
    static constexpr float kFinalDelay = 1.0f;
    static constexpr float kMotionDuration = 0.3f;
    static constexpr float kCardScale = 1.5f;
    // Cards the offer lifts are drawn above every other card, their glows just under them.
    static constexpr int kLiftedSortingOrder = 7;
    static constexpr int kGlowSortingOrder = 6;
    // The glow's side in world units: a little more than an enlarged card's height.
    static constexpr float kGlowSize = 4.2f;
    // How far over the column end the enlarged card floats, in world units.
    static constexpr float kFloatDepth = -2.0f;

protected:
    void PlayShowTransition(std::function<void()> done) override;

private:
    struct FlareView {
        Button* button = nullptr;
        SpriteRenderer* glow = nullptr;
        std::weak_ptr<const void> glowAlive;
    };

    void BuildFlare(int column);
    void PlaceGlow(int column);
    void PresentCard(int column, const CardPtr& held, int step, float delay);
    void HideFlare(FlareView& view);
    CardView* ViewOf(const Card& card) const;
    void StopMotions();

    Refs _refs;
    BoardView* _board = nullptr;
    std::array<FlareView, kColumns> _flareViews{};
    std::unique_ptr<UI_HintHandView> _hintHandView;
};

}  // namespace tenfold
