#pragma once

#include "board/buttons/UI_PowerUpButton.h"
#include "engine/tween/TweenManager.h"

namespace tenfold {

// Offers a few hidden or misplaced cards that fit the ends of columns. It looks not pressable while no such cards
// exist; a press then shakes it instead of spending anything.
class UIButton_WildCards : public UI_PowerUpButton {
public:
    struct WildCardsRefs {
        BoolVariable& wildCardsEnabledConfig;
        SimpleEvent& onBoardRefreshedEvent;
        TweenManager& tweens;
    };

    UIButton_WildCards(const BarButtonParts& parts, const std::string& caption, const Refs& refs,
                       const WildCardsRefs& wildCardsRefs, bool onNoMovesPopup);
    ~UIButton_WildCards() override;

    void Refresh() override;
    bool InPlay() const override { return _wildCardsRefs.wildCardsEnabledConfig.Value(); }

    static constexpr const char* kPowerUpId = "wild_card";
    static constexpr float kShakeDegrees = 10.0f;
    static constexpr float kShakeDuration = 0.5f;
    static constexpr int kShakeVibrato = 10;

protected:
    void Use(const std::function<void()>& onWillBeUsed) override;
    bool CanUse() const override { return PowerUpRefs().movesManager.CouldUseWildCards(); }
    void OnRefusedPress() override;
    void Subscribe() override;

private:
    WildCardsRefs _wildCardsRefs;
};

}  // namespace tenfold
