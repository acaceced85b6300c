#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/buttons/UI_SafeAreaBar.h"
#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Text.h"
#include "flow/GameManager.h"
#include "flow/GameTypes.h"
#include "framework/ObjectReference.h"
#include "rules/GameModes.h"
#include "rules/IDailyChallengeState.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"
#include "services/ads/NoAdsTimer.h"
#include "services/ads/UIView_NoAdsTimer.h"
#include "shell/UIArt.h"
#include "shell/menu/MenuLook.h"
#include "shell/menu/IBannerVisibility.h"
#include "shell/menu/IMenuModeEntry.h"
#include "shell/menu/IMenuPanelFeature.h"
#include "shell/menu/IPlayerLevel.h"
#include "shell/menu/StringArrayVariable.h"
#include "shell/menu/UIButton_Menu_DailyChallenge.h"
#include "shell/menu/UIButton_MenuAction.h"
#include "shell/menu/UIText_Level.h"
#include "shell/menu/UIView_BottomNavigationBar.h"
#include "shell/menu/UIView_MenuButtonsOrder.h"
#include "shell/menu/UI_GameTypeView.h"
#include "shell/menu/UI_HeaderBar_Menu.h"
#include "shell/menu/UI_MenuModesColumn.h"
#include "shell/menu/UI_Menu_LayoutGameModes.h"
#include "shell/menu/UI_NavigationBar.h"
#include "shell/menu/UI_VersionView.h"

namespace tenfold {

// The main menu, over the whole screen: the header with the game in play, the game modes in their configured
// order, the feature panels, and the bottom bar with the statistics and the other entries above the version label.
class Popup_MainMenu : public Popup {
public:
    // The features the menu shows when they are in the game.
    struct Features {
        IMenuModeEntry& dailyChallenge;
        IMenuModeEntry& jigsaw;
        IMenuModeEntry& journeys;
        IMenuPanelFeature& checkIn;
        IMenuPanelFeature& dailyGoals;
        IPlayerLevel& playerLevel;
        const IDailyChallengeState& dailyChallengeState;
        IBannerVisibility& banner;
    };
    // What the bottom bar's entries open; an entry whose action is not given is not shown.
    struct Entries {
        std::function<void()> openStatistics;
        std::function<void()> openSettings;
        std::function<void()> openRules;
        std::function<void()> openThemes;
        std::function<void()> endGame;
    };
    struct VersionLabel {
        // The debug popup's state.
        UIStateBase& debugState;
        const GamesManagerCommands& gamesManager;
        std::string versionText;
        std::function<double()> now;
        std::function<void()> logAdminPanelOpen;
    };
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const UIArt& art;
        UINode& layer;
        // Above every screen and popup, for the bottom bar during a theme reward's flight.
        UINode& topLayer;
        LocalizationSystem& localizationSystem;
        GameManager& gameManager;
        GameTypeVariable& gameTypeVariable;
        GameModeVariable& activeGameModeVariable;
        StringArrayVariable_Configurable& featureButtonsOrderConfig;
        BoolVariable_Configurable& mainMenuOldLayoutConfig;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onNewChallengeStartedEvent;
        SimpleEvent& onPlayThemeAnimationEvent;
        ObjectReference<UINode>& themesButtonReference;
        // What is left of an ad-free period, shown above the version while it runs.
        NoAdsTimer& noAdsTimer;
        Features features;
        Entries entries;
        VersionLabel version;
    };

    explicit Popup_MainMenu(const Refs& refs);
    ~Popup_MainMenu() override;

    void ActivateContent() override;
    void DeactivateContent() override { _languageSubscription.Reset(); }
    // Over an ended game the menu waits for the player's choice, so the table is never left without a game.
    bool ClosesOnBackKey() const override { return _gameManager.IsGameInProgress(); }

    void OnNewGameButtonClicked();
    void OnRetryGameButtonClicked();
    void OnCloseButtonClicked();

    Button& NewDealButton() const { return *_newDeal; }
    Button& ReplayButton() const { return *_replay; }
    Button& DailyChallengeButton() const { return *_dailyChallenge; }
    const Text& DailyChallengeUnlockLevel() const { return *_dailyChallengeUnlockLevel; }
    Button& JigsawButton() const { return *_jigsaw; }
    Button& JourneysButton() const { return *_journeys; }
    Button& StatisticsButton() const { return *_statistics; }
    Button& SettingsButton() const { return *_settings; }
    Button& RulesButton() const { return *_rules; }
    Button& ThemesButton() const { return *_themes; }
    Button& EndGameButton() const { return *_endGame; }
    Button& CloseButton() const { return *_closeButton; }
    Button& VersionButton() const { return *_versionButton; }
    Text& VersionText() const { return *_versionText; }
    UI_MenuModesColumn& GameModes() const { return *_gameModes; }
    UINode& BottomBar() const { return *_bottomBar; }
    UI_VersionView& Version() const { return *_versionView; }
    UINode& DailyGoalsPanel() const { return *_dailyGoalsPanel; }
    // The header's level, shown with the experience track; its bar is made on it.
    UINode& LevelChip() const { return *_levelChip; }
    UINode& NoAdsTimerGroup() const { return *_noAdsTimerGroup; }

private:
    UI_SafeAreaBar& BuildHeader(const Refs& refs);
    void BuildModes(const Refs& refs, UINode& content);
    void BuildPanels(const Refs& refs, UINode& content);
    UI_SafeAreaBar& BuildBottomBar(const Refs& refs);
    void BuildNoAdsTimer(const Refs& refs, UINode& bar);
    MenuLook::CaptionButton AddModeButton(const Refs& refs, const Sprite& sprite, Color fallback,
                                          const std::string& key, std::function<void()> action);
    MenuLook::CaptionButton AddEntry(const Refs& refs, const std::string& key, std::function<void()> action);
    // The texts that follow the game; the fixed ones follow the language by themselves.
    void RefreshGameTexts();
    void MatchEntryCaptionSizes();
    Text& Localized(Text& text, std::string key, TextCase textCase = TextCase::AsIs);
    static UINode& AddPanel(UINode& parent, const std::string& name, Vector2 size);

    GameManager& _gameManager;
    GameTypeVariable& _gameTypeVariable;
    GameModeVariable& _activeGameModeVariable;
    LocalizationSystem& _localization;
    bool _endGameGiven;
    LocalizedTexts _texts;
    ScopedSubscription _languageSubscription;

    UI_MenuModesColumn* _gameModes = nullptr;
    UINode* _entriesRow = nullptr;
    UINode* _bottomBar = nullptr;
    UINode* _dailyGoalsPanel = nullptr;
    Text* _regularGameText = nullptr;
    Button* _closeButton = nullptr;
    Button* _newDeal = nullptr;
    Button* _dailyChallenge = nullptr;
    Button* _jigsaw = nullptr;
    Button* _journeys = nullptr;
    Button* _replay = nullptr;
    Button* _statistics = nullptr;
    Button* _settings = nullptr;
    Button* _rules = nullptr;
    Button* _themes = nullptr;
    Button* _endGame = nullptr;
    Button* _versionButton = nullptr;
    Text* _versionText = nullptr;
    Text* _dailyChallengeUnlockLevel = nullptr;
    // The captions of the entries the game has (statistics, settings, ...), which share one letter size.
    std::vector<Text*> _entryCaptions;
    UINode* _levelChip = nullptr;
    UINode* _noAdsTimerGroup = nullptr;
    std::vector<std::unique_ptr<UIButton_MenuAction>> _actions;
    std::unique_ptr<UI_HeaderBar_Menu> _headerBar;
    std::unique_ptr<UIText_Level> _levelText;
    std::unique_ptr<UI_GameTypeView> _gameTypeView;
    std::unique_ptr<UIView_MenuButtonsOrder> _buttonsOrder;
    std::unique_ptr<UIButton_Menu_DailyChallenge> _dailyChallengeLook;
    std::unique_ptr<UI_Menu_LayoutGameModes> _layout;
    std::unique_ptr<UIView_BottomNavigationBar> _bottomNavigationBar;
    std::unique_ptr<UI_NavigationBar> _navigationBar;
    std::unique_ptr<UI_VersionView> _versionView;
    std::unique_ptr<UIView_NoAdsTimer> _noAdsTimerView;
};

}  // namespace tenfold
