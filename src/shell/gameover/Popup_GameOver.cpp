/*
 * Builds the game-over screen's node tree in the constructor and afterwards works on that tree.
 * PrepareTexts readies the texts ahead of the opening, ActivateContent sets the coins, the
 * experience and the parts to show for the kind of game, and AnimatedViews hands the areas to the
 * animations. The buttons lead on to the next game, the jigsaw or the journey; the coins button
 * first runs a rewarded ad, collects the multiplied reward and then moves on by itself. The
 * _multiplying flag spans that whole course, and _alive tells late callbacks whether the popup
 * still stands.
 */
#include "shell/gameover/Popup_GameOver.h"

#include <string>

#include "engine/Log.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

const Color kGameOverFaderColor{0.02f, 0.05f, 0.08f, 0.72f};
constexpr float kFadeInDuration = 0.25f;
const Color kGameOverTitleColor = Color::White();
const Color kGameOverLabelColor = Color::FromRgb(0x6A6378);
const Color kGameOverValueColor = Color::FromRgb(0x1F3F8F);
const Color kGameOverBestColor = Color::FromRgb(0x8A8398);
const Color kGameOverLineColor = Color::FromRgb(0xFFF6D8);
const Color kGameOverGold = Color::FromRgb(0xF7C531);

// Confetti in four colours, thrown up and out from behind the banner and falling under gravity.
ParticleSettings GameOverConfetti(Color colour) {
    ParticleSettings settings;
    settings.rate = 22.0f;
    settings.maxParticles = 60;
    settings.lifetimeMin = 1.6f;
    settings.lifetimeMax = 2.4f;
    settings.speedMin = 380.0f;
    settings.speedMax = 720.0f;
    // The range lies evenly around 90, so the pieces spread the same way to both sides.
    settings.angleMin = 35.0f;
    settings.angleMax = 145.0f;
    settings.spinMin = -360.0f;
    settings.spinMax = 360.0f;
    settings.gravity = {0.0f, -620.0f};
    settings.startSize = 26.0f;
    settings.endSize = 18.0f;
    settings.startColor = colour;
    // The same colour with no opacity, so a piece fades out over its life rather than changing
    // hue.
    settings.endColor = Color{colour.r, colour.g, colour.b, 0.0f};
    settings.spawnArea = {700.0f, 40.0f};
    return settings;
}

// One column of the statistics: its node name, the text keys of its two titles, and the two
// statistics shown under them.
struct GameOverStatPair {
    const char* name;
    const char* titleKey;
    Stats current;
    Stats best;
    const char* bestKey;
};

// The order here is the order of the columns from left to right.
constexpr GameOverStatPair kGameOverStatPairs[] = {
    {"Score", "score_title", Stats::CurrentScore, Stats::BestScore, "stat_1"},
    {"Moves", "moves_title", Stats::CurrentMoves, Stats::FewestMoves, "stat_2"},
    {"Time", "time_title", Stats::CurrentTime, Stats::ShortestTime, "stat_3"},
};

}  // namespace

Popup_GameOver::Popup_GameOver(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_GameOver"),
      _refs(refs),
      _texts(refs.localizationSystem) {
    SetClosesOnBackKey(false);
    SetFadeDurations(kFadeInDuration, 0.2f);
    // It opens in the frame the win animation's cards go home in, which has work enough of its own.
    SetOpensUnseenForAFrame(true);
    _fader = &RootNode().AddChild<Image>("Fader");
    _fader->Stretch();
    _fader->SetColor(kGameOverFaderColor);
    // The banner's confetti falls behind the panel.
    BuildTop();
    // The order of these calls matters: BuildBottom hangs the percentage text on the panel made
    // here, and the cup view and percentage helper below take references to nodes that must exist
    // by then.
    BuildMain();
    BuildBottom();
    BuildButtons();
    _cupView = std::make_unique<UI_GameOver_CupView>(*this, *_regularCup, *_challengeCup, refs.dailyChallengesManager);
    _percentOfPlayers = std::make_unique<UIText_PercentOfPlayers>(UIText_PercentOfPlayers::Refs{
        .owner = *this,
        .descriptionTextView = *_percentText,
        .localizationSystem = refs.localizationSystem,
        .offFrame = refs.assets,
        .game = refs.game,
        .isGameWon = [this] {
            // A game outside the journeys counts as won whenever this screen shows it; only a
            // journey level can be lost here.
            return !_refs.journeysSystem.IsJourneyGame() || _refs.journeysSystem.IsJourneyGameWon();
        }});
}

// The flag is cleared before anything else, so a callback that arrives during the teardown already
// finds the popup gone, although the shared flag itself still exists.
Popup_GameOver::~Popup_GameOver() {
    *_alive = false;
    Disable();
    // These helpers hold references to this popup as their owner and to nodes of its tree, so they
    // are released while both still stand.
    _percentOfPlayers.reset();
    _cupView.reset();
    _stats.clear();
}

// The picture shows as a plain rectangle in the fallback colour until its texture arrives, and
// stays so if none does. The returned reference belongs to the parent's tree.
Image& Popup_GameOver::AddPicture(UINode& parent, const char* name, const char* address, Vector2 position,
                                  Vector2 size, Color fallback) {
    auto& image = parent.AddChild<Image>(name);
    image.Place({0.5f, 0.5f}, position, size);
    image.SetColor(fallback);
    // The load may finish after the popup is gone. A failed lock means the popup has been
    // destroyed, a false flag that its destructor is running, and in either case the image must
    // not be touched.
    _refs.assets.LoadTextureAsync(address, [&image, alive = std::weak_ptr<bool>(_alive)](std::shared_ptr<Texture> texture) {
        const auto stillHere = alive.lock();
        if (stillHere && *stillHere && texture) {
            image.SetSprite(Sprite::Whole(std::move(texture)));
            // The fallback colour would otherwise go on tinting the loaded picture.
            image.SetColor(Color::White());
        }
    });
    return image;
}

// Text made here stays on one line and shrinks to its rectangle, so a longer translation still
// fits; callers that need several lines turn wrapping back on.
Text& Popup_GameOver::AddText(UINode& parent, const char* name, float fontSize, Color color) {
    auto& text = parent.AddChild<Text>(_refs.fonts, name);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetWrap(false);
    text.SetAutoShrink(true);
    return text;
}

void Popup_GameOver::BuildTop() {
    _topArea = &RootNode().AddChild<UINode>("TopArea");
    // The confetti over the dimmed background moves every frame, so the background, once it stands, is kept with
    // the board beneath rather than blended over the whole screen again each frame.
    _topArea->SetKeepsWhatIsBeneath(true);
    _topArea->Place({0.5f, 0.5f}, {0.0f, 660.0f}, {1000.0f, 460.0f});
    // One emitter for each colour. They are added before the crown and the ribbon, which therefore
    // lie over them.
    for (Color colour : {Color::FromRgb(0xF2555A), Color::FromRgb(0x3C7BD9), Color::FromRgb(0x7ED957), kGameOverGold}) {
        auto& confetti = _topArea->AddChild<ParticleEmitter>(_refs.random, GameOverConfetti(colour), "Confetti");
        confetti.SetLocalPosition({0.0f, -80.0f});
        _refs.assets.LoadTextureAsync("GameOver/confetti.png", [&confetti, alive = std::weak_ptr<bool>(_alive)](
                                                               std::shared_ptr<Texture> texture) {
            const auto stillHere = alive.lock();
            if (stillHere && *stillHere && texture) {
                // Only the sprite is set and the emitter's own colours stay, so one picture serves
                // all four colours.
                confetti.Settings().sprite = Sprite::Whole(std::move(texture));
            }
        });
        _confetti.push_back(&confetti);
    }
    _crownAreaView = &AddPicture(*_topArea, "Crown", "GameOver/crown.png", {0.0f, 120.0f}, {300.0f, 230.0f}, kGameOverGold);
    _ribbon = &AddPicture(*_topArea, "Ribbon", "GameOver/ribbon.png", {0.0f, -100.0f}, {1000.0f, 200.0f},
                          Color::FromRgb(0xD8342A));
    _winTextView = &AddText(*_ribbon, "WinText", 76.0f, kGameOverTitleColor);
    // The winning and the losing text fill the same rectangle of the ribbon. ApplyShownWhenTable
    // activates exactly one of them, since their conditions are opposites.
    _winTextView->Stretch(170, 50, 170, 40);
    _winTextView->SetFace(FontFace::SansBold);
    _winTextView->SetShadow(Color{0, 0, 0, 0.35f}, {0, -4});
    _texts.Bind(*_winTextView, "game_over_won", TextCase::Upper);
    _loseTextView = &AddText(*_ribbon, "LoseText", 76.0f, kGameOverTitleColor);
    _loseTextView->Stretch(170, 50, 170, 40);
    _loseTextView->SetFace(FontFace::SansBold);
    _loseTextView->SetShadow(Color{0, 0, 0, 0.35f}, {0, -4});
    _texts.Bind(*_loseTextView, "game_over_failed", TextCase::Upper);

    // The ribbon scales while the area fades in, and the crown's punch is appended after that. The
    // fade and the scale name only the values they end at, so the starting ones have to be set
    // before this plays.
    _topAreaAnimationController = std::make_unique<AnimationController>(
        _refs.tweens, *_topArea, [this](TweenManager& tweens, Node& top) -> std::shared_ptr<Tween> {
            auto sequence = tweens.NewSequence();
            sequence->Append(tweens.Fade(top, 1.0f, 0.25f));
            sequence->Join(tweens.Scale(*_ribbon, 1.0f, 0.5f));
            sequence->Append(tweens.PunchScale(*_crownAreaView, {0.25f, 0.25f}, 0.45f, 6, 0.5f));
            return sequence;
        });
}

void Popup_GameOver::BuildMain() {
    _mainArea = &RootNode().AddChild<Image>("MainArea");
    _mainArea->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot on the top edge, the panel keeps its top in place and grows or shrinks
    // downwards when ActivateContent changes its height.
    _mainArea->SetPivot({0.5f, 1.0f});
    _mainArea->SetAnchoredPosition(MainAreaTop);
    _mainArea->SetSizeDelta({920.0f, StatsHeight + XpAreaHeight});
    _mainArea->SetSprite(_refs.art.panel);
    _mainArea->SetType(ImageType::Sliced);
    // Without a panel sprite a plain light colour stands in for it; with one, the colour is left
    // alone.
    if (!_refs.art.panel.IsValid()) {
        _mainArea->SetColor(Color::FromRgb(0xFFFDF7));
    }
    BuildStats(*_mainArea);

    _xpArea = &_mainArea->AddChild<UINode>("XpArea");
    // Anchored along the panel's whole bottom edge, so the width of 0 set below means exactly the
    // panel's width, and the area stays at the bottom when the height changes.
    _xpArea->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    _xpArea->SetPivot({0.5f, 0.0f});
    _xpArea->SetAnchoredPosition({0.0f, 0.0f});
    _xpArea->SetSizeDelta({0.0f, XpAreaHeight});
    _xpIcon = &AddPicture(*_xpArea, "XpIcon", "GameOver/xp.png", {-90.0f, 10.0f}, {100.0f, 100.0f},
                          Color::FromRgb(0x3C7BD9));
    _xpText = &AddText(*_xpArea, "XpReward", 60.0f, kGameOverValueColor);
    _xpText->Place({0.5f, 0.5f}, {60.0f, 10.0f}, {220.0f, 90.0f});
    auto& barBack = _xpArea->AddChild<Image>("XpBarBack");
    barBack.Place({0.5f, 0.5f}, {0.0f, -50.0f}, {600.0f, 26.0f});
    barBack.SetColor(Color::FromRgb(0xE0D6C2));
    _xpBar = &barBack.AddChild<Image>("XpBar");
    _xpBar->Stretch();
    _xpBar->SetColor(Color::FromRgb(0x3C7BD9));
    _xpBar->SetType(ImageType::Filled);
    _xpBar->SetFillMethod(FillMethod::Horizontal);
    _xpText->SetFace(FontFace::SansBold);
    _xpText->SetAlignment(TextAlignment::Left);

    _regularCup = &AddPicture(*_mainArea, "RegularCup", "GameOver/cup.png", {0.0f, 0.0f}, {120.0f, 120.0f}, kGameOverGold);
    // AddPicture anchors to the parent's centre; both cups are moved to the top edge instead, so a
    // change of the panel's height does not shift them.
    _regularCup->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    _challengeCup = &AddPicture(*_mainArea, "ChallengeCup", "GameOver/cup.png", {0.0f, 0.0f}, {120.0f, 120.0f},
                                Color::FromRgb(0x8FD3FF));
    _challengeCup->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});

    _mainAreaAnimationController = std::make_unique<AnimationController>(
        _refs.tweens, *_mainArea, [](TweenManager& tweens, Node& main) -> std::shared_ptr<Tween> {
            // The move ends at the position BuildMain gave the panel, so it is seen only if the
            // panel has been moved away beforehand. The cast relies on this controller being given
            // _mainArea, which is a UINode.
            auto move = tweens.AnchoredMove(static_cast<UINode&>(main), MainAreaTop, 0.5f);
            move->SetEase(Ease::OutBack);
            return move;
        });
}

void Popup_GameOver::BuildStats(UINode& main) {
    const float columnWidth = 280.0f;
    // Three columns stand at -280, 0 and 280. Each is 260 wide, which leaves a gap of 20 between
    // neighbours and makes 820 in all, inside the panel's 920. A fourth row in the table would
    // need a narrower column or another start.
    float x = -columnWidth;
    for (const GameOverStatPair& pair : kGameOverStatPairs) {
        auto& column = main.AddChild<UINode>(pair.name);
        column.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        column.SetPivot({0.5f, 1.0f});
        column.SetAnchoredPosition({x, -60.0f});
        column.SetSizeDelta({columnWidth - 20.0f, StatsHeight - 70.0f});
        auto& title = AddText(column, "Title", 40.0f, kGameOverLabelColor);
        title.Place({0.5f, 1.0f}, {0.0f, -25.0f}, {columnWidth - 20.0f, 50.0f});
        _texts.Bind(title, pair.titleKey, TextCase::Upper);
        auto& current = AddText(column, "Current", 72.0f, kGameOverValueColor);
        current.Place({0.5f, 1.0f}, {0.0f, -100.0f}, {columnWidth - 20.0f, 90.0f});
        current.SetFace(FontFace::SansBold);
        auto& bestTitle = AddText(column, "BestTitle", 30.0f, kGameOverBestColor);
        bestTitle.Place({0.5f, 1.0f}, {0.0f, -172.0f}, {columnWidth - 20.0f, 40.0f});
        _texts.Bind(bestTitle, pair.bestKey);
        auto& best = AddText(column, "Best", 42.0f, kGameOverBestColor);
        best.Place({0.5f, 1.0f}, {0.0f, -220.0f}, {columnWidth - 20.0f, 50.0f});
        best.SetFace(FontFace::SansBold);
        // The view keeps references to the two texts, which the column owns, and fills them
        // whenever it is activated; nothing is written to them here.
        _stats.push_back(std::make_unique<GameOverStatView>(GameOverStatView::Refs{
            .owner = *this,
            .currentStat = pair.current,
            .bestStat = pair.best,
            .currentStatTextView = current,
            .bestStatTextView = best,
            .statsSuitVariable = _refs.statsSuitVariable,
            .statisticsManager = _refs.statisticsManager,
        }));
        x += columnWidth;
    }
}

void Popup_GameOver::BuildBottom() {
    // Under the panel, so that it comes down with it rather than waiting alone in the middle of the screen.
    _percentText = &AddText(*_mainArea, "PercentOfPlayers", 40.0f, kGameOverLineColor);
    // Anchored to the panel's bottom edge and placed below it, so the text also follows when the
    // panel gets shorter without its experience area.
    _percentText->Place({0.5f, 0.0f}, {0.0f, -65.0f}, {900.0f, 100.0f});
    // This sentence may need more than one line, so the wrapping that AddText turned off is turned
    // on again.
    _percentText->SetWrap(true);
    _percentText->SetShadow(Color{0, 0, 0, 0.5f}, {0, -3});

    _starChestArea = &RootNode().AddChild<UINode>("StarChestArea");
    _starChestArea->Place({0.5f, 0.5f}, {0.0f, StarChestRowY}, StarChestAreaSize);

    _coinsArea = &RootNode().AddChild<UINode>("CoinsArea");
    // This is the centred place; ApplyShownWhenTable moves the area sideways when the multiply
    // button stands next to it.
    _coinsArea->Place({0.5f, 0.5f}, {0.0f, CoinsRowY}, {420.0f, 120.0f});
    _coinsIcon = &AddPicture(*_coinsArea, "CoinIcon", "GameOver/coin.png", {-80.0f, 0.0f}, {100.0f, 100.0f}, kGameOverGold);
    _coinsText = &AddText(*_coinsArea, "Amount", 64.0f, Color::White());
    _coinsText->Place({0.5f, 0.5f}, {70.0f, 0.0f}, {200.0f, 90.0f});
    _coinsText->SetFace(FontFace::SansBold);
    _coinsText->SetAlignment(TextAlignment::Left);
    _coinsText->SetShadow(Color{0, 0, 0, 0.5f}, {0, -4});
    _coinsAreaAnimationController = std::make_unique<AnimationController>(
        _refs.tweens, *_coinsArea, [](TweenManager& tweens, Node& coins) -> std::shared_ptr<Tween> {
            auto sequence = tweens.NewSequence();
            sequence->Append(tweens.Fade(coins, 1.0f, 0.25f));
            sequence->Append(tweens.PunchScale(coins, {0.2f, 0.2f}, 0.4f, 6, 0.5f));
            return sequence;
        });
}

// Makes a button with a caption. With a key the caption is bound to the localized text; with a
// null key it stays empty, and the caller can take the caption through captionView and fill it in.
// A null captionView means the caller does not need it.
Button& Popup_GameOver::AddButton(UINode& parent, const char* name, Vector2 position, Vector2 size, bool accept,
                                  const char* key, Text** captionView) {
    auto& button = parent.AddChild<Button>(name);
    button.Place({0.5f, 0.5f}, position, size);
    const Sprite& face = accept ? _refs.art.acceptButton : _refs.art.declineButton;
    button.SetSprite(face);
    button.SetType(ImageType::Sliced);
    // The two fallback colours keep accepting and declining buttons apart even when the art gives
    // no sprite.
    if (!face.IsValid()) {
        button.SetColor(accept ? Color::FromRgb(0x3FA535) : Color::FromRgb(0xF0772E));
    }
    auto& caption = button.AddChild<Text>(_refs.fonts, "Caption");
    caption.Stretch(30, 18, 30, 10);
    caption.SetFontSize(56);
    caption.SetFace(FontFace::SansBold);
    caption.SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    if (key) {
        _texts.Bind(caption, key, TextCase::Upper);
    }
    if (captionView) {
        *captionView = &caption;
    }
    return button;
}

void Popup_GameOver::BuildButtons() {
    _buttonsArea = &RootNode().AddChild<UINode>("ButtonsArea");
    _buttonsArea->Place({0.5f, 0.5f}, {0.0f, ButtonsY}, {900.0f, 520.0f});
    // Four buttons share this place and size, and ApplyShownWhenTable chooses among them. That
    // leaves one visible as long as a game is not both a jigsaw and a journey game.
    const Vector2 primary{0.0f, -10.0f};
    const Vector2 primarySize{600.0f, 160.0f};
    _newGameButton = &AddButton(*_buttonsArea, "NewGame", primary, primarySize, true, "new_game");
    _newGameButton->onClick.AddListener([this] { _refs.game.StartNewGame(); });
    _continueJigsawButton = &AddButton(*_buttonsArea, "ContinueJigsaw", primary, primarySize, true, "continue_event");
    _continueJigsawButton->onClick.AddListener([this] { _refs.jigsawSystem.OpenJigsawPopup(); });
    _continueJourneyButton = &AddButton(*_buttonsArea, "ContinueJourney", primary, primarySize, true, "continue_event");
    _continueJourneyButton->onClick.AddListener([this] { ContinueJourneyClicked(); });
    _replayJourneyButton = &AddButton(*_buttonsArea, "ReplayJourney", primary, primarySize, true, "replay");
    _replayJourneyButton->onClick.AddListener([this] { _refs.journeysSystem.StartCurrentLevel(); });
    _backToJourneyMapButton =
        &AddButton(*_buttonsArea, "JourneyMap", {0.0f, -175.0f}, {520.0f, 130.0f}, false, "journey_map");
    _backToJourneyMapButton->onClick.AddListener([this] { BackToJourneyMapClicked(); });
    // AddButton points this at the caption, which is a number rather than a localized key and so
    // is set directly. The button is a child of the buttons area, so its row is given relative to
    // that area: the row's height less ButtonsY.
    Text* multiplyCaption = nullptr;
    // Beside the coins it doubles, on their row.
    _multiplyCoinsButton = &AddButton(*_buttonsArea, "MultiplyCoins", {MultiplyX, CoinsRowY - ButtonsY},
                                      {360.0f, 130.0f}, false, nullptr, &multiplyCaption);
    multiplyCaption->SetText("x" + std::to_string(CoinsMultiplier));
    _multiplyCoinsButton->onClick.AddListener([this] { MultiplyCoins(); });
    _buttonsAreaAnimationController = std::make_unique<AnimationController>(
        _refs.tweens, *_buttonsArea, [](TweenManager& tweens, Node& buttons) -> std::shared_ptr<Tween> {
            // The starting scale is set here each time the tween is made, so the buttons grow from
            // 0.85 to full size on every play.
            buttons.SetLocalScale({0.85f, 0.85f});
            auto sequence = tweens.NewSequence();
            sequence->Append(tweens.Fade(buttons, 1.0f, 0.25f));
            sequence->Join(tweens.Scale(buttons, 1.0f, 0.35f));
            return sequence;
        });
}

namespace {

// Walks the tree depth first, a parent before its children. It does not ask whether a node is
// active, so texts hidden for the present kind of game are collected as well.
void CollectGameOverTexts(const Node& node, std::vector<const Text*>& texts) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        texts.push_back(text);
    }
    for (const auto& child : node.Children()) {
        CollectGameOverTexts(*child, texts);
    }
}

}  // namespace

// Runs as a routine over many frames, before the screen is needed. The order counts: texts are
// filled in first, then laid out, and only then prepared, because the preparation depends on their
// final words and sizes. The popup's tree must stay as it is while this runs, since the collected
// pointers are used across frames.
Routine Popup_GameOver::PrepareTexts() {
    // The game's statistics are recorded by the frame after it ends; the screen shows them as they will be.
    co_await NextFrame{};
    for (const auto& stat : _stats) {
        stat->Activated();
    }
    // The texts the opening fills in are filled in now as it will, so their fonts are open at their sizes too.
    _xpText->SetText(XpRewardText());
    _percentOfPlayers->PlayAhead();
    // A screen not yet open is left out of the layout pass, and its texts would be fitted to empty rectangles.
    if (auto* layer = dynamic_cast<UINode*>(RootNode().Parent())) {
        // The layer's rectangle is the space the screen will open in. If the root has no parent,
        // or one that is not a UINode, there is nothing to fit to and the step is left out.
        RootNode().Layout(layer->LocalRect());
    }
    std::vector<const Text*> texts;
    CollectGameOverTexts(RootNode(), texts);
    for (const Text* text : texts) {
        // The wait stands before each text, so a frame prepares no more than one of them; 30 texts
        // take 30 frames instead of one long one.
        co_await NextFrame{};
        text->Prepare();
    }
}

// The views are references into the tree built by the constructor, so whoever holds them must not
// outlive this popup.
UI_GameOver_AnimationsHandler::Views Popup_GameOver::AnimatedViews() {
    return UI_GameOver_AnimationsHandler::Views{
        .topArea = *_topArea,
        .ribbon = *_ribbon,
        .topAreaAnimationController = *_topAreaAnimationController,
        .topAreaConfettiParticles = _confetti,
        .mainArea = *_mainArea,
        .mainAreaAnimationController = *_mainAreaAnimationController,
        .xpIcon = *_xpIcon,
        .starChestArea = *_starChestArea,
        .coinsArea = *_coinsArea,
        .coinsIcon = *_coinsIcon,
        .coinsAreaAnimationController = *_coinsAreaAnimationController,
        .buttonsArea = *_buttonsArea,
        .buttonsAreaAnimationController = *_buttonsAreaAnimationController,
    };
}

// Brings the screen up to date with the finished game. The reward is settled before its amount is
// shown, and the visible parts are chosen before the delayed step reads whether the experience
// area is active.
void Popup_GameOver::ActivateContent() {
    int amount = _refs.coinsRewardVariable.Value();
    if (amount < 0) {
        Log::Warning("Popup_GameOver", "a game's coins below zero (" + std::to_string(amount) + "); none are given");
        amount = 0;
    }
    // Reset sets a new amount and drops the multiplier, so it must not run on a reward already
    // claimed or while the coins are being multiplied; the amount in hand is then kept.
    if (!_refs.game.IsGameRewardsClaimed() && !_multiplying) {
        _refs.coins.Reset(amount);
    }
    RefreshCoins();
    _xpText->SetText(XpRewardText());
    ApplyShownWhenTable();
    // The height is set from a tween callback rather than within this call, so it checks that the
    // popup still stands by then.
    _refs.tweens.Delay(0.0f, [this, alive = std::weak_ptr<bool>(_alive)] {
        const auto stillHere = alive.lock();
        if (stillHere && *stillHere) {
            // A lost journey level hides the experience area, and the panel shrinks to
            // StatsHeight; otherwise the two heights are added up.
            const float xpHeight = _xpArea->ActiveSelf() ? _xpArea->SizeDelta().y : 0.0f;
            _mainArea->SetSizeDelta({_mainArea->SizeDelta().x, xpHeight + StatsHeight});
        }
    });
}

// A lost journey level gives "+0", which is not seen because its experience area is hidden.
// PrepareTexts and ActivateContent both use this, so the text prepared ahead matches the one shown
// as long as the game's state does not change in between.
std::string Popup_GameOver::XpRewardText() const {
    const bool journey = _refs.journeysSystem.IsJourneyGame();
    const int xp = !journey ? _refs.xpManager.GetXpRewardForCompletedLevel()
                 : _refs.journeysSystem.IsJourneyGameWon() ? _refs.journeysSystem.GetXpReward()
                                                           : 0;
    return "+" + std::to_string(xp);
}

// Decides every part that depends on the kind of game. A lost journey level, for example, shows
// the replay and map buttons and the losing text, but no crown, coins, experience or multiply
// button; a won one shows the continue and map buttons with all the rest of a win.
void Popup_GameOver::ApplyShownWhenTable() {
    const bool journey = _refs.journeysSystem.IsJourneyGame();
    const bool journeyWon = journey && _refs.journeysSystem.IsJourneyGameWon();
    const bool jigsaw = IsJigsawMode();
    _newGameButton->SetActive(!journey && !jigsaw);
    _continueJigsawButton->SetActive(jigsaw);
    _continueJourneyButton->SetActive(journey && journeyWon);
    _replayJourneyButton->SetActive(journey && !journeyWon);
    _backToJourneyMapButton->SetActive(journey);
    // The offer needs a ready ad, no multiplying already under way, and coins to multiply, which a
    // lost journey level does not show.
    _multiplyCoinsButton->SetActive(!_multiplying && _refs.isRewardedAdReady() && !(journey && !journeyWon));
    _crownAreaView->SetActive(journeyWon || !journey);
    _winTextView->SetActive(journeyWon || !journey);
    _loseTextView->SetActive(journey && !journeyWon);
    _coinsArea->SetActive(journeyWon || !journey);
    // Reads the button's state set just above, so it has to come after it: beside the button the
    // coins move aside, alone they stand in the middle.
    _coinsArea->SetAnchoredPosition({_multiplyCoinsButton->ActiveSelf() ? CoinsBesideMultiplyX : 0.0f, CoinsRowY});
    _xpArea->SetActive(journeyWon || !journey);
}

void Popup_GameOver::OnOpened() {
    Popup::OnOpened();
    const bool journey = _refs.journeysSystem.IsJourneyGame();
    // The same rule as for the winning text: a game outside the journeys is celebrated like a won
    // level.
    if (!journey || _refs.journeysSystem.IsJourneyGameWon()) {
        _refs.fireworksAudioData.Play();
    } else {
        _refs.failedAudioData.Play();
    }
}

void Popup_GameOver::RefreshCoins() { _coinsText->SetText("x" + std::to_string(_refs.coins.Reward().TotalAmount())); }

// Starts the rewarded ad and ends in one of two ways: the reward is multiplied, collected and the
// screen moves on, or the offer comes back.
void Popup_GameOver::MultiplyCoins() {
    if (_multiplying) {
        return;
    }
    // Set before the ad is asked for, so a second click does nothing and ActivateContent leaves
    // the reward alone while the ad or the coins' flight goes on.
    _multiplying = true;
    _multiplyCoinsButton->SetActive(false);
    // A multiplier left from before must not add to the new one.
    _refs.coins.Reward().ResetMultiplier();
    // Shared by the ad that ended without a reward and the one that did not load. The flag is
    // lowered so the player can try again, but the button returns only if another ad is ready.
    auto again = [this, alive = std::weak_ptr<bool>(_alive)] {
        const auto stillHere = alive.lock();
        if (stillHere && *stillHere) {
            _multiplying = false;
            _multiplyCoinsButton->SetActive(_refs.isRewardedAdReady());
        }
    };
    _refs.rewardedAds.ShowRewarded(
        MultiplyPlacement,
        RewardedAdCallbacks{.onRewarded =
                                [this, alive = std::weak_ptr<bool>(_alive)] {
                                    const auto stillHere = alive.lock();
                                    if (!stillHere || !*stillHere) {
                                        return;
                                    }
                                    // The multiplier has to be on the reward before Collect, which
                                    // makes its grant from that reward. The flag stays up during
                                    // the flight and is lowered in OnRewardMultiplied.
                                    _refs.coins.Reward().ApplyMultiplier(CoinsMultiplier);
                                    RefreshCoins();
                                    _refs.coins.Collect(_coinsIcon->WorldPosition(),
                                                        [this] { OnRewardMultiplied(); });
                                },
                            .onNotRewarded = again,
                            .onNotLoaded = again});
}

// Runs once the coins have settled and goes on as the main button would. A journey game here is a
// won one, since the multiply button is not shown for a lost level.
void Popup_GameOver::OnRewardMultiplied() {
    // Lowered before moving on, because ActivateContent would otherwise keep the old reward
    // instead of taking the next game's amount.
    _multiplying = false;
    if (IsJigsawMode()) {
        _refs.jigsawSystem.OpenJigsawPopup();
    } else if (_refs.journeysSystem.IsJourneyGame()) {
        ContinueJourneyClicked();
    } else {
        _refs.game.StartNewGame();
    }
}

// A level still waiting for its key cannot be started from here, so the player is taken to the map
// instead.
void Popup_GameOver::ContinueJourneyClicked() {
    if (_refs.journeysSystem.CurrentLevelHasKey()) {
        _refs.journeysSystem.ShowJourneyEventMap();
    } else {
        _refs.journeysSystem.StartCurrentLevel();
    }
}

void Popup_GameOver::BackToJourneyMapClicked() { _refs.journeysSystem.ShowJourneyEventMap(); }

}  // namespace tenfold
