#pragma once

#include <cstdint>

#include "engine/AudioData.h"
#include "engine/Node.h"
#include "engine/Toggle.h"
#include "framework/Variables.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// A switch of the settings bound to one on/off setting. Each time the settings show it takes the setting's value;
// while they are shown a change of the switch is written to the setting, clicks, and shows the switch's on or off
// look.
class UIToggle_Setting_Bool : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        BoolVariable& variable;
        Toggle& toggle;
        Node& toggleOnView;
        Node& toggleOffView;
        // The click; none is silent.
        AudioData* clickAudioData = nullptr;
    };

    explicit UIToggle_Setting_Bool(const Refs& refs);
    ~UIToggle_Setting_Bool() override;

    void Activated() override;
    void Deactivated() override;

    BoolVariable& Variable() const { return _variable; }
    Toggle& ThisToggle() const { return _toggle; }

private:
    void OnValueChanged();
    void ShowState();

    BoolVariable& _variable;
    Toggle& _toggle;
    Node& _toggleOnView;
    Node& _toggleOffView;
    AudioData* _clickAudioData;
    std::uint64_t _listener = 0;
};

}  // namespace tenfold
