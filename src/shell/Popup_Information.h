#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "services/Popup.h"
#include "shell/UIArt.h"
#include "shell/UIButton_GenericPopup.h"

namespace tenfold {

// The one generic popup: a title, a description and any number of accept and decline buttons, opened through the
// information-popup channel. Buttons come from one pool per kind, which grows by copies when a message needs
// more; the cross and the dimmed background close it and count as pressing every decline button.
class Popup_Information : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const UIArt& art;
        UINode& layer;
        InformationPopupEvent& popupEvent;
        LocalizationSystem& localizationSystem;
    };

    explicit Popup_Information(const Refs& refs);
    ~Popup_Information() override;

    // Shows the message; a message that comes while another is shown waits until that one is closed.
    void Open(const std::string& title, const std::string& description, bool localized,
              const std::vector<InformationPopupButton>& buttonsData);

    Text& TitleView() const { return *_title; }
    Text& DescriptionView() const { return *_description; }
    Button& CloseButton() const { return *_closeButton; }
    Button& FaderButton() const { return *_faderButton; }
    const std::vector<std::unique_ptr<UIButton_GenericPopup>>& AcceptButtons() const { return _acceptButtons; }
    const std::vector<std::unique_ptr<UIButton_GenericPopup>>& DeclineButtons() const { return _declineButtons; }

    static constexpr Vector2 kPanelSize{920, 900};
    static constexpr float kButtonSpacing = 36.0f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Build(const UIArt& art);
    void Fill(const std::string& title, const std::string& description, bool localized,
              const std::vector<InformationPopupButton>& buttonsData);
    UIButton_GenericPopup& TakeFromPool(std::vector<std::unique_ptr<UIButton_GenericPopup>>& pool);
    void ArrangeButtons();
    static void FitCaption(UIButton_GenericPopup& view, float room);

    FontLibrary& _fonts;
    InformationPopupEvent& _popupEvent;
    LocalizationSystem& _localizationSystem;
    ScopedSubscription _subscription;

    Text* _title = nullptr;
    Text* _description = nullptr;
    Button* _closeButton = nullptr;
    Button* _faderButton = nullptr;
    LayoutGroup* _buttonRow = nullptr;
    std::vector<std::unique_ptr<UIButton_GenericPopup>> _acceptButtons;
    std::vector<std::unique_ptr<UIButton_GenericPopup>> _declineButtons;
};

}  // namespace tenfold
