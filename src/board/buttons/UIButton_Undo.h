#pragma once

#include "board/buttons/UI_BarButton.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/MovesData.h"
#include "rules/MovesManager.h"

namespace tenfold {

// Takes back the latest move. Pressable only while there is a move to take back and undo is switched on.
class UIButton_Undo : public UI_BarButton {
public:
    struct Refs {
        MovesManager& movesManager;
        MovesDataVariable& movesDataVariable;
        BoolVariable& undoEnabledVariable;
        SimpleEvent& onUndoClickedEvent;
    };

    UIButton_Undo(const BarButtonParts& parts, const std::string& caption, const Refs& refs);
    ~UIButton_Undo() override;

    void Refresh();
    void OnButtonClick() override;

protected:
    void Subscribe() override;

private:
    Refs _refs;
};

}  // namespace tenfold
