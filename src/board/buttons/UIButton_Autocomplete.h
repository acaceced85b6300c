#pragma once

#include <functional>
#include <memory>

#include "board/buttons/UI_BarButton.h"
#include "engine/AudioData.h"
#include "engine/Dispatcher.h"
#include "framework/Events.h"
#include "rules/CardsManager.h"
#include "rules/IGameSimulation.h"
#include "rules/MovesManager.h"

namespace tenfold {

// Plays the game out by itself once nothing is left hidden. It shows only while that applies (or always, with
// `alwaysEnabled`), and hides while its autocomplete runs; a second press stops a running autocomplete.
class UIButton_Autocomplete : public UI_BarButton {
public:
    struct Refs {
        MovesManager& movesManager;
        CardsManager& cardsManager;
        IGameSimulation& gameResultSimulator;
        Dispatcher& dispatcher;
        MoveEvent& onMoveCompletedEvent;
        BoolEvent& onGameInitializedEvent;
        SimpleEvent& onAutocompleteClickedEvent;
        // Played when the button turns pressable; may be unset.
        AudioData* audioData = nullptr;
        bool alwaysEnabled = false;
    };

    UIButton_Autocomplete(const BarButtonParts& parts, const std::string& caption, const Refs& refs);
    ~UIButton_Autocomplete() override;

    void Refresh();
    void OnButtonClick() override;

    // Told when the button appears or goes, so the bar can make room.
    std::function<void()> onContentShownChanged;

protected:
    void Subscribe() override;

private:
    void SetShown(bool shown);

    Refs _refs;
    // Lets a refresh queued for the next frame know the button is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
