/*
 * Builds two node trees, a column of texts and buttons under the UI layer and a card fan with
 * sparkles under the scene's world, and switches the second one on and off with the screen. The
 * constructor makes both with plain sprites, then asks for the real textures, whose callbacks swap
 * them in later. Button clicks raise the information popup event, and the lambdas handed to the
 * popup's buttons write the outcome to the status line. Taps on the cards come back through the
 * screen itself as their pointer handler.
 */
#include "app/DemoScreen.h"


namespace tenfold {
namespace {

// Tilt, horizontal step and drop are per place away from the middle card; BuildTable multiplies
// them by a card's offset.
constexpr float kCardFanDegrees = 9.0f;
constexpr float kCardSpacing = 1.45f;
constexpr float kCardLift = 0.25f;
const Vector2 kCardSize{3.0f, 4.5f};
const Vector2 kFanCentre{0.0f, 0.9f};
const Color kTitleColor = Color::FromRgb(0xFFF6DE);
const Color kSubtitleColor = Color::FromRgb(0xCFE8D8);

}  // namespace

// Static because it runs inside the base class initialiser, before any member of this class
// exists.
UINode& DemoScreen::MakeRoot(UINode& layer) {
    auto& root = layer.AddChild<UINode>("DemoScreen");
    root.Stretch();
    return root;
}

// LoadArt comes last because it walks the cards, and its callbacks use the background, both made
// by BuildTable.
DemoScreen::DemoScreen(const Refs& refs)
    : UIBehaviour(refs.uiSystem, MakeRoot(refs.layer), {&refs.state}),
      _refs(refs),
      _table(refs.scene.World().AddChild<Node>("DemoTable")) {
    // The table lives in the scene and not under Root(), so it needs hiding of its own until
    // ActivateContent.
    _table.SetActive(false);
    BuildUI();
    BuildTable();
    LoadArt();
}

DemoScreen::~DemoScreen() {
    // Called here while the members are alive and virtual calls still reach this class's
    // overrides; in the base destructor neither would hold.
    Disable();
    // The buttons let go of their nodes before the nodes go.
    _messageButton.reset();
    _choiceButton.reset();
    // These are plain pointers to nodes under the table, so the list is emptied before the table
    // is detached.
    _cards.clear();
    _refs.scene.World().DetachChild(_table);
    _refs.layer.DetachChild(Root());
}

void DemoScreen::BuildUI() {
    auto& root = static_cast<UINode&>(Root());
    auto& title = root.AddChild<Text>(_refs.fonts, "Title");
    title.Place({0.5f, 1.0f}, {0, -300}, {1000, 190});
    title.SetFontSize(150);
    title.SetFace(FontFace::SerifBold);
    title.SetColor(kTitleColor);
    title.SetWrap(false);
    title.SetShadow(Color{0, 0, 0, 0.35f}, {0, -8});
    title.SetText(_refs.localization.Localize("demo_title"));

    auto& subtitle = root.AddChild<Text>(_refs.fonts, "Subtitle");
    subtitle.Place({0.5f, 1.0f}, {0, -430}, {1000, 70});
    subtitle.SetFontSize(44);
    subtitle.SetColor(kSubtitleColor);
    subtitle.SetWrap(false);
    subtitle.SetAutoShrink(true);
    subtitle.SetText(_refs.localization.Localize("demo_subtitle"));

    // The set is a member because the status text is handed its address; a local would be gone
    // once this method returns.
    _inlineSprites.emplace("card", _refs.art.cardBack);
    _status = &root.AddChild<Text>(_refs.fonts, "Status");
    _status->SetInlineSprites(&_inlineSprites);
    _status->Place({0.5f, 0.0f}, {0, 560}, {960, 80});
    _status->SetFontSize(40);
    _status->SetColor(kSubtitleColor.WithAlpha(0.9f));
    _status->SetWrap(false);
    _status->SetAutoShrink(true);
    SetStatus(_refs.localization.Localize("demo_status_none"));

    GenericPopupButtonStyle primary;
    primary.sprite = _refs.art.acceptButton;
    // White leaves the sprite's own colours as they are. Without a sprite the green makes the
    // button visible.
    primary.color = _refs.art.acceptButton.IsValid() ? Color::White() : Color::FromRgb(0x3FA535);
    primary.size = {640, 160};
    primary.fontSize = 58;
    // Copied so that both buttons share size and font size; sprite and colour are then replaced.
    GenericPopupButtonStyle secondary = primary;
    secondary.sprite = _refs.art.declineButton;
    secondary.color = _refs.art.declineButton.IsValid() ? Color::White() : Color::FromRgb(0xF0772E);

    _messageButton = std::make_unique<UIButton_GenericPopup>(root, _refs.fonts, primary, "MessageButton");
    MessageButton().Place({0.5f, 0.0f}, {0, 400}, primary.size);
    _messageButton->TextView().SetText(_refs.localization.Localize("demo_show_message", TextCase::Upper));
    MessageButton().onClick.AddListener([this] { ShowMessage(); });

    _choiceButton = std::make_unique<UIButton_GenericPopup>(root, _refs.fonts, secondary, "ChoiceButton");
    // The two buttons sit 190 apart (400 and 210) and are 160 high, which leaves a gap of 30
    // between them.
    ChoiceButton().Place({0.5f, 0.0f}, {0, 210}, secondary.size);
    _choiceButton->TextView().SetText(_refs.localization.Localize("demo_show_choice", TextCase::Upper));
    ChoiceButton().onClick.AddListener([this] { ShowChoice(); });
}

void DemoScreen::BuildTable() {
    _background = &_table.AddChild<ScreenBackdrop>("Background");
    _background->SetSprite(_refs.art.backdrop);
    // With no backdrop picture the background is plain green until LoadArt's texture arrives.
    if (!_refs.art.backdrop.IsValid()) {
        _background->SetColor(Color::FromRgb(0x145C3A));
    }
    _background->SetSorting(-100, 0);
    for (int i = 0; i < kCardCount; ++i) {
        auto& card = _table.AddChild<SpriteRenderer>("Card" + std::to_string(i));
        // Five cards halve to 2 in integer division, so the offsets run from -2 to 2. Card 0 lands
        // at x = -2.9 and y = 0.9 - 0.5 = 0.4, turned by 18 degrees; card 2 stays upright at the
        // fan's centre.
        const float offset = static_cast<float>(i - kCardCount / 2);
        card.SetSize(kCardSize);
        card.SetLocalPosition(kFanCentre + Vector2{offset * kCardSpacing, -std::abs(offset) * kCardLift});
        card.SetLocalRotation(-offset * kCardFanDegrees);
        // Cards are 3 wide but only 1.45 apart, so neighbours overlap; the index gives each its
        // own place in the order.
        card.SetSorting(0, i);
        card.FitCollider();
        card.SetPointerHandler(this);
        _cards.push_back(&card);
    }
    ParticleSettings sparkles;
    sparkles.sprite = _refs.art.glow;
    // With a rate of 6 and lives of at most 5, about 30 sparkles are alive at once, under the cap
    // of 40.
    sparkles.rate = 6.0f;
    sparkles.maxParticles = 40;
    sparkles.lifetimeMin = 3.0f;
    sparkles.lifetimeMax = 5.0f;
    sparkles.speedMin = 0.6f;
    sparkles.speedMax = 1.2f;
    sparkles.angleMin = 80.0f;
    sparkles.angleMax = 100.0f;
    sparkles.startSize = 0.7f;
    sparkles.endSize = 0.2f;
    sparkles.startColor = Color{1.0f, 0.96f, 0.82f, 0.7f};
    // The alpha falls to zero, so a sparkle fades away instead of vanishing abruptly at the end of
    // its life.
    sparkles.endColor = Color{1.0f, 0.95f, 0.8f, 0.0f};
    sparkles.spawnArea = {16.0f, 1.0f};
    _sparkles = &_table.AddChild<ParticleEmitter>(_refs.random, sparkles, "Sparkles");
    _sparkles->SetLocalPosition({0, -9.0f});
    _sparkles->SetSorting(1, 0);
}

void DemoScreen::LoadArt() {
    // Plain card backs until the drawn ones arrive from the asset store, and for good when they do not.
    for (auto* card : _cards) {
        card->SetSprite(_refs.art.cardBack, 0);
        card->SetSize(kCardSize);
        card->SetColor(_refs.art.cardBack.IsValid() ? Color::White() : Color::FromRgb(0x2B4C8C));
    }
    // The screen may be gone when a load comes back.
    const auto alive = _table.Lifetime();
    // The token comes from the table, which the destructor detaches. It must be tested before any
    // member is touched, since the captured pointer to the screen may be stale by then.
    _refs.assets.LoadTextureAsync("CardBacks/default.png", [this, alive](std::shared_ptr<Texture> texture) {
        if (!texture || alive.expired()) {
            return;
        }
        for (auto* card : _cards) {
            card->SetSprite(Sprite::Whole(texture), 0);
            // Clears the blue used when there was no card back, which would otherwise tint the
            // loaded picture.
            card->SetColor(Color::White());
        }
    });
    _refs.assets.LoadTextureAsync("Backgrounds/default.png", [this, alive](std::shared_ptr<Texture> texture) {
        if (texture && !alive.expired()) {
            _background->SetSprite(Sprite::Whole(texture));
            _background->SetColor(Color::White());
        }
    });
}

void DemoScreen::ActivateContent() {
    _table.SetActive(true);
    _sparkles->Play();
}

void DemoScreen::DeactivateContent() {
    _sparkles->Stop();
    _table.SetActive(false);
}

void DemoScreen::SetStatus(const std::string& text) { _status->SetText(text); }

void DemoScreen::OnPointerClick(const PointerEvent& event) {
    // The card under the pointer, found again because every card shares this handler.
    Node* hit = _refs.scene.PickWorld(event.position);
    for (auto* card : _cards) {
        if (card == hit) {
            // The card's running tween is killed first, so quick taps do not pile one punch on
            // another.
            _refs.tweens.Kill(card, true);
            _refs.tweens.PunchScale(*card, {0.12f, 0.12f}, 0.45f, 6, 0.7f);
        }
    }
}

void DemoScreen::ShowMessage() {
    // This is itself a reference, so the lambda below that captures it refers to the localization
    // system and stays valid after this method returns.
    auto& text = _refs.localization;
    _refs.informationPopupEvent.Invoke(
        "demo_message_title", "demo_message_text", false,
        {InformationPopupButton{InformationPopupButton::Type::Decline, "back",
                                [this] { SetStatus(_refs.localization.Localize("demo_status_closed")); }},
         InformationPopupButton{InformationPopupButton::Type::Accept, "continue", [this, &text] {
                                    SetStatus(text.Localize("demo_status_chose", TextCase::AsIs,
                                                            {text.Localize("continue")}));
                                }}});
}

void DemoScreen::ShowChoice() {
    std::vector<InformationPopupButton> buttons;
    // The keys are string literals, so the pointers copied into the lambdas remain valid when a
    // button is pressed long after the loop.
    for (const char* key : {"demo_one_suit", "demo_two_suits", "demo_four_suits"}) {
        buttons.push_back(InformationPopupButton{InformationPopupButton::Type::Accept, key, [this, key] {
                                                     auto& text = _refs.localization;
                                                     SetStatus(text.Localize("demo_status_chose", TextCase::AsIs,
                                                                             {text.Localize(key)}));
                                                 }});
    }
    // Clears an earlier choice before the popup opens, so the line names a suit count only once
    // one is picked this time.
    SetStatus(_refs.localization.Localize("demo_status_none"));
    _refs.informationPopupEvent.Invoke("demo_choice_title", "demo_choice_text", false, buttons);
}

}  // namespace tenfold
