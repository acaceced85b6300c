#pragma once

#include "framework/ConfigurableVariables.h"

namespace tenfold {

// What the games-manager service says about this device. A QA device is one the remote configuration marks
// ("qa_device"), or one a tester started with the command line's QA switch.
class GamesManagerCommands {
public:
    GamesManagerCommands(BoolVariable_Configurable& qaDeviceConfig, bool qaDeviceSwitch)
        : _qaDeviceConfig(qaDeviceConfig), _qaDeviceSwitch(qaDeviceSwitch) {}

    bool IsQADevice() const { return _qaDeviceSwitch || _qaDeviceConfig.Value(); }

private:
    BoolVariable_Configurable& _qaDeviceConfig;
    bool _qaDeviceSwitch;
};

}  // namespace tenfold
