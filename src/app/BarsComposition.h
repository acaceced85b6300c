#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/Application.h"
#include "board/BoardView.h"
#include "board/buttons/AutoHintsHandler.h"
#include "board/buttons/BarArt.h"
#include "board/buttons/BoardKeysHandler.h"
#include "board/buttons/BottomBar.h"
#include "board/buttons/Condition_IsFirstGame.h"
#include "board/buttons/Popup_NoMoves.h"
#include "board/buttons/Popup_WildCardsSelection.h"
#include "board/buttons/TopBar.h"
#include "board/hints/BoardHandDemonstration.h"
#include "engine/AudioData.h"
#include "framework/ConfigurableVariables.h"
#include "framework/Stored.h"
#include "services/IRewardedAds.h"

namespace tenfold {

// The bars around the table and the board's own popups: the top bar with the menu, the share of the deal done and
// the score, moves and time, the bottom bar with undo, hint, autocomplete and the two power-ups and their sounds, the
// no-moves popup and the wild-cards selection, whose rewarded adverts go through the adverts handler. Once the
// board exists it also brings the hints that show by themselves and the pointing hand of the first games.
class BarsComposition {
public:
    struct Refs {
        Application& app;
        const BarArt& art;
        // The build-time sounds.
        std::filesystem::path assetsFolder;
        // The board screen, which holds the bars.
        UINode& layer;
        // Above every screen: the board's popups and the advert.
        UINode& popupsLayer;
        MovesManager& movesManager;
        CardsManager& cardsManager;
        HintsManager& hintsManager;
        MovesDataVariable& movesDataVariable;
        DictionaryVariable_IntCard& wildCardsMovesData;
        IGameSimulation& gameResultSimulator;
        IInputLock& inputsHandler;
        IGamePopups& gamePopups;
        IntVariable& scoreVariable;
        IntVariable& movesVariable;
        IntVariable& timeVariable;
        IntVariable& totalGamesPlayedVariable;
        SimpleEvent& onUndoClickedEvent;
        SimpleEvent& onAutocompleteClickedEvent;
        MoveEvent& onMoveCompletedEvent;
        SimpleEvent& onBoardRefreshedEvent;
        BoolEvent& onGameInitializedEvent;
        SimpleEvent& onLevelCompletionChangedEvent;
        SimpleEvent& onCardsDealCompletedEvent;
        HintEvent& onHintUsedEvent;
        IRewardedAds& rewardedAds;
        std::function<void()> onMenuClicked;
        std::function<void()> onNewDealClicked;
        // Where the end of a board column is on the layer, for the wild-cards selection.
        std::function<Vector2(int column)> columnEndPosition;
    };

    explicit BarsComposition(const Refs& refs);
    BarsComposition(const BarsComposition&) = delete;
    BarsComposition& operator=(const BarsComposition&) = delete;
    ~BarsComposition();

    // Starts what watches the table: the idle hints, the pointing hand and the keyboard's shortcuts; the wild cards'
    // offer floats its cards.
    void AttachBoard(BoardView& board);

    TopBar& Top() { return *_topBar; }
    BottomBar& Bottom() { return *_bottomBar; }
    Popup_NoMoves& NoMovesPopup() { return *_noMovesPopup; }
    Popup_WildCardsSelection& WildCardsSelectionPopup() { return *_selectionPopup; }
    AutoHintsHandler& AutoHints() { return *_autoHintsHandler; }
    BoolVariable& AutoHintEnabled() { return _autoHintEnabledVariable; }
    BoardHandDemonstration& BoardHand() { return *_boardHand; }
    BoardKeysHandler& Keys() { return *_keys; }
    BoolVariable& MagicWandsActivated() { return _magicWandsActivatedVariable; }
    BoolVariable& AdForWildCardsDirectly() { return _adForWildCardsDirectlyConfig; }

private:
    UI_PowerUpButton::Refs PowerUpRefs(Resource& resource, BoolVariable& adDirectly);
    UI_HintHandView::Settings HandSettings();

    Refs _refs;
    Dispatcher& _dispatcher;
    IRemoteConfigSource& _remote;
    IStoredValueRegistry& _storage;
    const BarArt& _art;
    BoolVariable_Configurable _undoEnabledConfig{_remote, _dispatcher, "undo_enabled", true};
    BoolVariable_Configurable _hintsRewardedAdsActiveConfig{_remote, _dispatcher, "hints_rewarded_ads_active", true};
    IntVariable_Configurable _hintsPerAdRewardConfig{_remote, _dispatcher, "hints_per_ad_reward", 3};
    Stored<BoolVariable> _magicWandsActivatedVariable{_storage, _dispatcher, "magic_wands_activated", false};
    BoolVariable_Configurable _magicWandsAvailableOnStartConfig{_remote, _dispatcher, "magic_wands_available_on_start",
                                                                true};
    // An advert for a wand pays for one use.
    IntVariable _magicWandRewardValueVariable{_dispatcher, "magic_wand_reward_value", 1};
    BoolVariable_Configurable _adForWandDirectlyConfig{_remote, _dispatcher, "ad_for_wand_directly", false};
    BoolVariable_Configurable _adForWildCardsDirectlyConfig{_remote, _dispatcher, "ad_for_wild_cards_directly", false};
    BoolVariable_Configurable _wildCardsEnabledConfig{_remote, _dispatcher, "wild_cards_enabled", true};
    FloatVariable_Configurable _autoHintPeriodConfig{_remote, _dispatcher, "auto_hint_period",
                                                     AutoHintsHandler::kDefaultAutoHintPeriod};
    BoolVariable_Configurable _autoHintEnabledByDefaultConfig{_remote, _dispatcher, "auto_hint_enabled_by_default",
                                                              true};
    // The player's own switch, kept between runs; the settings will offer it.
    Stored<BoolVariable> _autoHintEnabledVariable{_storage, _dispatcher, "auto_hint_enabled", true};
    FloatVariable_Configurable _handMinDelayToShowConfig{_remote, _dispatcher, "hint_hand_min_delay", 3.0f};
    IntVariable_Configurable _handMaxGamesToShowConfig{_remote, _dispatcher, "hint_hand_max_games", 2};
    Condition_IsFirstGame _isFirstGameCondition;
    AudioData _hintSound;
    AudioData _autocompleteSound;
    SimpleEvent _onPowerUpUsedEvent;
    std::unique_ptr<TopBar> _topBar;
    std::unique_ptr<BottomBar> _bottomBar;
    std::unique_ptr<Popup_NoMoves> _noMovesPopup;
    std::unique_ptr<Popup_WildCardsSelection> _selectionPopup;
    std::unique_ptr<AutoHintsHandler> _autoHintsHandler;
    std::unique_ptr<BoardHandDemonstration> _boardHand;
    ScopedSubscription _systemsInitializedSubscription;
    std::unique_ptr<BoardKeysHandler> _keys;
};

}  // namespace tenfold
