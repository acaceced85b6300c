#pragma once

#include <cstdint>
#include <string>

#include "engine/AudioData.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "services/LocalizationSystem.h"
#include "shell/settings/ToggleGroup.h"

namespace tenfold {

// One language of the languages popup: its name, its flag when there is one, and a background that shows whether
// it is the one chosen. Switching it on makes it the current language.
class UIToggle_Language {
public:
    struct Refs {
        Toggle& toggle;
        // Off and on.
        Image& backgroundOff;
        Image& backgroundOn;
        Image& flagView;
        Text& title;
        Node& separator;
        // The sound of choosing; none is silent.
        AudioData* navigationAudioData = nullptr;
        LocalizationSystem& localizationSystem;
    };

    explicit UIToggle_Language(const Refs& refs);
    UIToggle_Language(const UIToggle_Language&) = delete;
    UIToggle_Language& operator=(const UIToggle_Language&) = delete;
    ~UIToggle_Language();

    void Init(const std::string& language, bool showSeparator);
    void Subscribe();
    void Unsubscribe();
    // The flag's picture; an empty one hides the flag.
    void SetFlag(const Sprite& image);
    void SetToggleGroup(ToggleGroup& group) { group.Add(_toggle); }

    const std::string& Language() const { return _lang; }
    Toggle& ThisToggle() const { return _toggle; }
    const Text& Title() const { return _title; }
    bool IsSubscribed() const { return _listener != 0; }

private:
    void OnValueChanged();
    void ShowBackground();

    Refs _refs;
    std::string _lang;
    Toggle& _toggle;
    Text& _title;
    std::uint64_t _listener = 0;
};

}  // namespace tenfold
