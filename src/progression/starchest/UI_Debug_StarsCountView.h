#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "progression/StarsManager.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The testers' star count: the field shows "Stars: 4" until digits are typed on its keypad, and Set puts the count
// at the typed number (nothing typed is 0) from level 0, rolling over at once.
class UI_Debug_StarsCountView : public UIBehaviour_Component {
public:
    struct Refs {
        // The debug popup's row the view is made in.
        UINode& row;
        FontLibrary& fonts;
        LocalizationSystem& localizationSystem;
        StarsManager& starsManager;
    };

    UI_Debug_StarsCountView(UIBehaviour& owner, const Refs& refs);

    void Activated() override { Refresh(); }

    void Type(char digit);
    void Erase();
    void Set();

    Button& SetButton() const { return *_set; }
    // "0" to "9", then the eraser.
    const std::vector<Button*>& Keys() const { return _keys; }
    const Text& Field() const { return *_field; }

    static constexpr float kRowHeight = 250.0f;
    // Enough for any star count a tester needs; more digits are not taken.
    static constexpr std::size_t kMostDigits = 6;

private:
    void Refresh();

    Refs _refs;
    LocalizedTexts _texts;
    std::string _typed;
    Text* _field = nullptr;
    Button* _set = nullptr;
    std::vector<Button*> _keys;
};

}  // namespace tenfold
