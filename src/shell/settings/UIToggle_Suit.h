#pragma once

#include <cstdint>

#include "engine/AudioData.h"
#include "engine/Color.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "flow/GameManager.h"
#include "rules/GameModes.h"
#include "services/InformationPopupEvent.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// One number of suits in the settings. Choosing it makes it the number the next regular deal uses, and warns that
// the game on the table keeps its own: "ok" plays on, "new_deal" gives the current game up and deals one with the
// new number at once. The switch made when the settings first show, to the number already chosen, says nothing.
class UIToggle_Suit : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        GameModeVariable& gameModeVariable;
        Toggle& toggle;
        Text& labelTextView;
        // The click; none is silent.
        AudioData* clickAudioData = nullptr;
        InformationPopupEvent& informationPopupEvent;
        GameManager& gameManager;
    };

    UIToggle_Suit(const Refs& refs, GameModes gameMode);
    ~UIToggle_Suit() override;

    void Activated() override;

    GameModes Mode() const { return _gameMode; }
    Toggle& ThisToggle() const { return _toggle; }
    bool IsInitialized() const { return _isInitialized; }

    static constexpr Color kSelectedColor{1, 1, 1, 1};
    static constexpr Color kUnselectedColor{0, 0, 0, 1};

private:
    void OnValueChanged();
    void ShowWarning();
    void RefreshLabel();

    GameModeVariable& _gameModeVariable;
    GameModes _gameMode;
    Toggle& _toggle;
    Text& _labelTextView;
    AudioData* _clickAudioData;
    InformationPopupEvent& _informationPopupEvent;
    GameManager& _gameManager;
    std::uint64_t _listener = 0;
    bool _isInitialized = false;
};

}  // namespace tenfold
