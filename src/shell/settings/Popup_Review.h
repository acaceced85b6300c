#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/FontLibrary.h"
#include "services/LocalizationSystem.h"
#include "services/Popup.h"
#include "shell/UIArt.h"
#include "services/LocalizedTexts.h"
#include "shell/settings/UI_ReviewStar.h"

namespace tenfold {

// The rate popup: five stars to choose from, "rate_send" to give that rating (only once stars are chosen) and
// "rate_later" to leave without one. Every opening starts with no star chosen.
class Popup_Review : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const UIArt& art;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        std::function<void(int)> onRated;
    };

    static constexpr int kStars = 5;
    static constexpr Vector2 kPanelSize{900, 900};

    explicit Popup_Review(const Refs& refs);
    ~Popup_Review() override;

    void ActivateContent() override { _onStarSelected.Invoke(0); }

    int SelectedStars() const { return _selectedStars; }
    const std::vector<std::unique_ptr<UI_ReviewStar>>& Stars() const { return _stars; }
    Button& SendButton() const { return *_sendButton; }
    Button& LaterButton() const { return *_laterButton; }

private:
    void BuildStars(const Refs& refs, UINode& panel);
    void Select(int count);
    void Send();

    std::function<void(int)> _onRated;
    IntEvent _onStarSelected;
    ScopedSubscription _selection;
    int _selectedStars = 0;
    LocalizedTexts _texts;
    std::vector<std::unique_ptr<UI_ReviewStar>> _stars;
    Button* _sendButton = nullptr;
    Button* _laterButton = nullptr;
};

}  // namespace tenfold
