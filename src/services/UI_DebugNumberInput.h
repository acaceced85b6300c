#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// A line of the debug popup where a tester types a whole number on its own keys and sets it. Until something is
// typed the field shows the current value through its placeholder text ("Level: {0}"); an empty field sets 0.
class UI_DebugNumberInput : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        // The row the field and its keys are made on, as wide as the list.
        UINode& row;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        std::string placeholderKey;
        std::function<int()> currentValue;
        std::function<void(int)> onSet;
    };

    static constexpr float kHeight = 220.0f;
    // More digits could not be held by an int.
    static constexpr std::size_t kMaxDigits = 9;

    explicit UI_DebugNumberInput(const Refs& refs);

    void Activated() override;

    void Type(int digit);
    void Clear();
    void Set();

    Button& DigitButton(int digit) const { return *_digits[static_cast<std::size_t>(digit)]; }
    Button& SetButton() const { return *_setButton; }
    Button& ClearButton() const { return *_clearButton; }
    Text& FieldText() const { return *_field; }

private:
    Button& AddKey(const std::string& name, const std::string& captionText, Vector2 position, Vector2 size, Color color,
                   Text** caption = nullptr);
    void Refresh();

    Refs _refs;
    std::string _typed;
    Text* _field = nullptr;
    Text* _setCaption = nullptr;
    Button* _setButton = nullptr;
    Button* _clearButton = nullptr;
    std::array<Button*, 10> _digits{};
};

}  // namespace tenfold
