#pragma once

#include "board/buttons/UI_PowerUpButton.h"

namespace tenfold {

// Lifts one complete run to the foundations. The bar shows it once the wand is activated (from the start, or
// after the no-moves popup has offered it); the no-moves popup shows its own, with the advert offer.
class UIButton_MagicWand : public UI_PowerUpButton {
public:
    struct WandRefs {
        BoolVariable& magicWandsActivated;
        BoolVariable& magicWandsAvailableOnStartConfig;
    };

    UIButton_MagicWand(const BarButtonParts& parts, const std::string& caption, const Refs& refs,
                       const WandRefs& wandRefs, bool onNoMovesPopup);
    ~UIButton_MagicWand() override;

    bool InPlay() const override { return OnNoMovesPopup() || _wandRefs.magicWandsActivated.Value(); }

    static constexpr const char* kPowerUpId = "magic_wand";

protected:
    void Use(const std::function<void()>& onWillBeUsed) override;
    void Subscribe() override;

private:
    WandRefs _wandRefs;
};

}  // namespace tenfold
