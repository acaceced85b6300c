#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/buttons/UI_BarButton.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/IGamePopups.h"
#include "rules/IInputLock.h"
#include "rules/MovesManager.h"
#include "services/IRewardedAds.h"
#include "services/Resource.h"
#include "services/UISystem.h"

namespace tenfold {

// What the two power-up buttons share: a counter of owned items, an advert that pays for a use when it is empty,
// and the no-moves popup as the place that offers that advert unless adverts are offered on the bar directly.
class UI_PowerUpButton : public UI_BarButton {
public:
    struct Refs {
        MovesManager& movesManager;
        Resource& resourceVariable;
        BoolVariable& adDirectlyConfig;
        IRewardedAds& adsDisplayHandler;
        UISystem& uiSystem;
        // Opens the no-moves popup, where an empty counter is refilled by an advert.
        IGamePopups& gamePopups;
        SimpleEvent& onPowerUpUsedEvent;
        IInputLock& inputsHandler;
    };

    UI_PowerUpButton(const BarButtonParts& parts, const BarButtonLook& look, const std::string& name,
                     const Refs& refs, bool onNoMovesPopup, std::string powerUpId);
    ~UI_PowerUpButton() override;

    virtual void Refresh();
    void OnButtonClick() override;

    bool OnNoMovesPopup() const { return _onNoMovesPopup; }
    // Whether the button belongs on the bar now; a bar leaves no room for one that does not.
    virtual bool InPlay() const { return true; }
    // Told when InPlay may have changed.
    std::function<void()> onInPlayChanged;
    // Told when an advert has paid for a use, just before the use.
    std::function<void()> onRewarded;

protected:
    // Performs the use, calling onWillBeUsed only when it really happens.
    virtual void Use(const std::function<void()>& onWillBeUsed) = 0;
    // Whether a press does anything now; a refused press is the subclass's to answer.
    virtual bool CanUse() const { return true; }
    virtual void OnRefusedPress() {}

    void Subscribe() override;

    const Refs& PowerUpRefs() const { return _refs; }

private:
    void UseNow();
    void OnWillBeUsed();

    Refs _refs;
    bool _onNoMovesPopup;
    std::string _powerUpId;
    // Lets an advert's late answer know the button is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
