/*
 * Ties a UI screen to a matching piece of the game world, so that showing, hiding, art loading and
 * taps for both are handled by one object. The UI part hangs from the base class's root and the
 * world part from the table node. The button wrappers are owned here, while the other widgets are
 * reached through plain pointers into the two trees, set during construction and usable until the
 * destructor detaches those trees.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/FontLibrary.h"
#include "engine/ParticleEmitter.h"
#include "engine/PointerEvent.h"
#include "engine/RandomSource.h"
#include "engine/ScreenBackdrop.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour.h"
#include "shell/UIArt.h"
#include "shell/UIButton_GenericPopup.h"

namespace tenfold {

// The engine's demonstration screen, shown until the board takes its place: a table with a fan of cards that
// bounce when tapped, drifting sparkles, and two buttons that open information popups.
class DemoScreen : public UIBehaviour, private PointerHandler {
public:
    // Kept as references for the screen's whole life, so everything listed must outlive it.
    struct Refs {
        UISystem& uiSystem;
        UIStateBase& state;
        Scene& scene;
        UINode& layer;
        FontLibrary& fonts;
        const UIArt& art;
        TweenManager& tweens;
        RandomSource& random;
        AssetStore& assets;
        LocalizationSystem& localization;
        InformationPopupEvent& informationPopupEvent;
    };

    explicit DemoScreen(const Refs& refs);
    ~DemoScreen() override;

    Button& MessageButton() const { return _messageButton->ThisButton(); }
    Button& ChoiceButton() const { return _choiceButton->ThisButton(); }
    Text& Status() const { return *_status; }
    const std::vector<SpriteRenderer*>& Cards() const { return _cards; }

    void ShowMessage();
    void ShowChoice();

    void ActivateContent() override;
    void DeactivateContent() override;

    // An odd count puts one card exactly in the middle of the fan, upright.
    static constexpr int kCardCount = 5;

private:
    static UINode& MakeRoot(UINode& layer);
    void BuildUI();
    void BuildTable();
    void LoadArt();
    void SetStatus(const std::string& text);

    // Accepts the press without acting on it; the bounce waits for OnPointerClick.
    bool OnPointerDown(const PointerEvent&) override { return true; }
    void OnPointerClick(const PointerEvent& event) override;

    Refs _refs;
    Node& _table;
    ScreenBackdrop* _background = nullptr;
    Text* _status = nullptr;
    std::unique_ptr<UIButton_GenericPopup> _messageButton;
    std::unique_ptr<UIButton_GenericPopup> _choiceButton;
    // In fan order from left to right; the nodes belong to the table.
    std::vector<SpriteRenderer*> _cards;
    InlineSpriteSet _inlineSprites;
    ParticleEmitter* _sparkles = nullptr;
};

}  // namespace tenfold
