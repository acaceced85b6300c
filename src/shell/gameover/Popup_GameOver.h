#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/AudioData.h"
#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/ParticleEmitter.h"
#include "engine/RandomSource.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "flow/StatisticsManager.h"
#include "framework/Variables.h"
#include "rules/IDailyChallengeState.h"
#include "services/AnimationController.h"
#include "services/IRewardedAds.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"
#include "shell/UIArt.h"
#include "shell/gameover/GameOverCoins.h"
#include "shell/gameover/GameOverStatView.h"
#include "shell/gameover/IGameOverGame.h"
#include "shell/gameover/IJigsawSystem.h"
#include "shell/gameover/IJourneysSystem.h"
#include "shell/gameover/UIText_PercentOfPlayers.h"
#include "shell/gameover/UI_GameOver_AnimationsHandler.h"
#include "shell/gameover/UI_GameOver_CupView.h"

namespace tenfold {

// The screen over the board at the end of a game: a crown and a banner (or the failed level's banner), the game's
// score, moves and time beside the bests, how the game compares with automatic players of the deal, the coins it
// earned, and the buttons that lead on. Which parts show follows the kind of game (regular, journey level won or
// failed, jigsaw) and whether a rewarded advert is ready to double the coins. It closes only by its buttons.
class Popup_GameOver : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        UINode& layer;
        FontLibrary& fonts;
        const UIArt& art;
        LocalizationSystem& localizationSystem;
        AssetStore& assets;
        RandomSource& random;
        IGameOverGame& game;
        IJourneysSystem& journeysSystem;
        IJigsawSystem& jigsawSystem;
        const IDailyChallengeState& dailyChallengesManager;
        const XpManager& xpManager;
        const StatisticsManager& statisticsManager;
        // The number of suits the game was played with.
        GameModeVariable& statsSuitVariable;
        // Coins earned by this game.
        IntVariable& coinsRewardVariable;
        GameOverCoins& coins;
        IRewardedAds& rewardedAds;
        std::function<bool()> isRewardedAdReady;
        AudioData& fireworksAudioData;
        AudioData& failedAudioData;
    };

    static constexpr const char* MultiplyPlacement = "multiply_reward";
    static constexpr int CoinsMultiplier = 2;
    // The stats' rows above the experience area, in layout units.
    static constexpr float StatsHeight = 330.0f;
    static constexpr float XpAreaHeight = 150.0f;
    static constexpr Vector2 MainAreaTop{0.0f, 430.0f};
    // The rows below the panel, top down: the percent line, the stars' chest and bar, the coins (with the doubling
    // beside them when an advert is ready), the button that leads on.
    static constexpr float StarChestRowY = -262.0f;
    static constexpr Vector2 StarChestAreaSize{880.0f, 170.0f};
    static constexpr float CoinsRowY = -430.0f;
    static constexpr float CoinsBesideMultiplyX = -190.0f;
    static constexpr float MultiplyX = 250.0f;
    static constexpr float ButtonsY = -610.0f;

    explicit Popup_GameOver(const Refs& refs);
    ~Popup_GameOver() override;

    void ActivateContent() override;
    void OnOpened() override;

    // The coins were doubled by a rewarded advert: on to what follows, as if its button were pressed.
    void OnRewardMultiplied();
    void ContinueJourneyClicked();
    void BackToJourneyMapClicked();
    bool IsJigsawMode() const { return _refs.jigsawSystem.IsJigsawMode(); }

    // Lays out and draws every text of the screen ahead of its opening, one a frame: their first fitting opens
    // fonts at new sizes, several milliseconds the frame that opens the screen could not spare. Run while the game's
    // end plays out; texts changed by the opening redo only what changed, with their fonts already open.
    Routine PrepareTexts();

    // What the ceremony moves.
    UI_GameOver_AnimationsHandler::Views AnimatedViews();

    Button& NewGameButton() const { return *_newGameButton; }
    Button& ContinueJigsawButton() const { return *_continueJigsawButton; }
    Button& ContinueJourneyButton() const { return *_continueJourneyButton; }
    Button& ReplayJourneyButton() const { return *_replayJourneyButton; }
    Button& BackToJourneyMapButton() const { return *_backToJourneyMapButton; }
    Button& MultiplyCoinsButton() const { return *_multiplyCoinsButton; }
    const UINode& CrownArea() const { return *_crownAreaView; }
    const Text& WinText() const { return *_winTextView; }
    const Text& LoseText() const { return *_loseTextView; }
    const Text& PercentText() const { return *_percentText; }
    const Text& CoinsText() const { return *_coinsText; }
    const Text& XpText() const { return *_xpText; }
    UINode& MainArea() const { return *_mainArea; }
    UINode& XpArea() const { return *_xpArea; }
    // The level's bar, which the experience flies into.
    Image& XpBar() const { return *_xpBar; }
    // Where the star chest's progress goes.
    UINode& StarChestArea() const { return *_starChestArea; }
    const std::vector<std::unique_ptr<GameOverStatView>>& Stats() const { return _stats; }

private:
    void BuildTop();
    void BuildMain();
    void BuildStats(UINode& main);
    void BuildBottom();
    void BuildButtons();
    Button& AddButton(UINode& parent, const char* name, Vector2 position, Vector2 size, bool accept, const char* key,
                      Text** captionView = nullptr);
    Image& AddPicture(UINode& parent, const char* name, const char* address, Vector2 position, Vector2 size,
                      Color fallback);
    Text& AddText(UINode& parent, const char* name, float fontSize, Color color);
    void ApplyShownWhenTable();
    // The experience the game earns, as its line shows it.
    std::string XpRewardText() const;
    void MultiplyCoins();
    void RefreshCoins();

    Refs _refs;
    LocalizedTexts _texts;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Image* _fader = nullptr;
    UINode* _topArea = nullptr;
    Image* _ribbon = nullptr;
    Image* _crownAreaView = nullptr;
    Text* _winTextView = nullptr;
    Text* _loseTextView = nullptr;
    std::vector<ParticleEmitter*> _confetti;
    Image* _mainArea = nullptr;
    UINode* _xpArea = nullptr;
    Image* _xpIcon = nullptr;
    Text* _xpText = nullptr;
    Image* _xpBar = nullptr;
    Image* _regularCup = nullptr;
    Image* _challengeCup = nullptr;
    Text* _percentText = nullptr;
    UINode* _starChestArea = nullptr;
    UINode* _coinsArea = nullptr;
    Image* _coinsIcon = nullptr;
    Text* _coinsText = nullptr;
    UINode* _buttonsArea = nullptr;
    Button* _newGameButton = nullptr;
    Button* _continueJigsawButton = nullptr;
    Button* _continueJourneyButton = nullptr;
    Button* _replayJourneyButton = nullptr;
    Button* _backToJourneyMapButton = nullptr;
    Button* _multiplyCoinsButton = nullptr;
    std::unique_ptr<AnimationController> _topAreaAnimationController;
    std::unique_ptr<AnimationController> _mainAreaAnimationController;
    std::unique_ptr<AnimationController> _coinsAreaAnimationController;
    std::unique_ptr<AnimationController> _buttonsAreaAnimationController;
    std::vector<std::unique_ptr<GameOverStatView>> _stats;
    std::unique_ptr<UI_GameOver_CupView> _cupView;
    std::unique_ptr<UIText_PercentOfPlayers> _percentOfPlayers;
    bool _multiplying = false;
};

}  // namespace tenfold
