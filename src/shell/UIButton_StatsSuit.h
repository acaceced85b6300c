#pragma once

#include "engine/Node.h"
#include "rules/GameModes.h"
#include "services/ButtonElement.h"

namespace tenfold {

// A tab of the statistics popup: choosing it shows that number of suits. The chosen tab shows its highlighted
// title and takes no clicks.
class UIButton_StatsSuit : public ButtonElement {
public:
    UIButton_StatsSuit(Button& button, GameModes gameMode, Node& titleView, GameModeVariable& statsSuitVariable);

    void OnButtonClick() override { _statsSuitVariable.SetValue(_gameMode); }
    void Refresh();

private:
    GameModes _gameMode;
    Node& _titleView;
    GameModeVariable& _statsSuitVariable;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
