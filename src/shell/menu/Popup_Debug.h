#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RoutineRunner.h"
#include "engine/ScrollView.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"
#include "shell/UIArt.h"
#include "shell/menu/UIButton_MenuAction.h"
#include "shell/menu/UI_DebugButtonsView.h"
#include "shell/menu/UI_DebugToggle.h"

namespace tenfold {

// The testers' popup, reached from the version label on a QA device: a list of switches and, behind the first of
// them, buttons that shortcut the game. Each opening starts at the top of the list.
class Popup_Debug : public Popup {
public:
    struct Switch {
        std::string labelKey;
        BoolVariable& variable;
    };
    struct Action {
        std::string labelKey;
        std::function<void()> action;
    };
    // A testers' row of a feature's own (a counter with its buttons), built into its row under the switches and
    // shown with the popup.
    struct Row {
        float height;
        std::function<std::unique_ptr<UIBehaviour_Component>(UIBehaviour& owner, UINode& row)> build;
    };
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const UIArt& art;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        RoutineRunner& routines;
        // The switch that shows the buttons comes first, then these.
        BoolVariable& showDebugButtonsVariable;
        std::vector<Switch> switches;
        std::vector<Action> buttons;
        std::vector<Row> rows = {};
    };

    static constexpr Vector2 kPanelSize{920, 1300};
    static constexpr float kScrollToTopDelay = 0.1f;

    explicit Popup_Debug(const Refs& refs);
    ~Popup_Debug() override;

    void OnOpened() override;
    // A line of its own under the switches and buttons, for a debug view to build on.
    UINode& AddRow(const std::string& name, float height);

    const std::vector<std::unique_ptr<UI_DebugToggle>>& Toggles() const { return _toggles; }
    const std::vector<std::unique_ptr<UIButton_MenuAction>>& Buttons() const { return _buttons; }
    UINode& ButtonsContent() const { return *_buttonsContent; }
    ScrollView& Scroll() const { return *_scroll; }
    Button& CloseButton() const { return *_closeButton; }

private:
    void Build(const Refs& refs);
    float AddToggle(const Refs& refs, const std::string& labelKey, BoolVariable& variable, float top);
    float AddRow(const Row& entry, float top);

    RoutineRunner& _routines;
    LocalizedTexts _texts;
    RoutineHandle _scrollToTop;
    ScrollView* _scroll = nullptr;
    float _contentHeight = 0.0f;
    UINode* _buttonsContent = nullptr;
    Button* _closeButton = nullptr;
    std::vector<std::unique_ptr<UI_DebugToggle>> _toggles;
    std::vector<std::unique_ptr<UIButton_MenuAction>> _buttons;
    std::vector<std::unique_ptr<UIBehaviour_Component>> _rows;
    std::unique_ptr<UI_DebugButtonsView> _buttonsView;
};

}  // namespace tenfold
