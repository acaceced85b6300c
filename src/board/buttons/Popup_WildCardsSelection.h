#pragma once

#include <array>
#include <functional>
#include <memory>

#include "board/buttons/BarArt.h"
#include "board/hints/UI_HintHandView.h"
#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "rules/DictionaryVariable_IntCard.h"
#include "rules/MovesManager.h"
#include "services/Popup.h"

namespace tenfold {

// The wild cards' offer: each chosen card turns face up and floats in a glow over the column it fits, and a tap on
// the glow drops it there. The popup closes when the last card is placed, and only then: the back key leaves it.
class Popup_WildCardsSelection : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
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

    void OnOpened() override;
    void DeactivateContent() override;
    void OnCardClicked(int column);

    static constexpr int kColumns = 10;
    Button& Flare(int column) const { return *_flareViews[std::size_t(column)].flare; }
    bool IsFlareShown(int column) const;
    UI_HintHandView& HintHandView() const { return *_hintHandView; }

    static constexpr float kStepDelay = 0.3f;
    static constexpr float kFinalDelay = 1.0f;
    static constexpr float kMotionDuration = 0.3f;
    static constexpr float kCardScale = 1.5f;

protected:
    void PlayShowTransition(std::function<void()> done) override;

private:
    struct FlareView {
        Button* flare = nullptr;
        Image* glow = nullptr;
        Image* card = nullptr;
        Text* cardText = nullptr;
    };

    void BuildFlare(int column);
    void PresentCard(int column, const Card& card, float delay);
    void StopMotions();

    Refs _refs;
    std::array<FlareView, kColumns> _flareViews{};
    std::unique_ptr<UI_HintHandView> _hintHandView;
};

}  // namespace tenfold
