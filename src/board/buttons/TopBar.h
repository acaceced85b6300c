#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/buttons/BarArt.h"
#include "board/buttons/MovesView.h"
#include "board/buttons/ScoreView.h"
#include "board/buttons/TimerView.h"
#include "board/buttons/UIButton_Menu.h"
#include "board/UI_NotchOffsetHandler.h"
#include "board/buttons/UI_SafeAreaBar.h"
#include "engine/FontLibrary.h"
#include "flow/UIProgress_LevelCompletion.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"

namespace tenfold {

// The bar along the top of the board screen, below the notch: the menu button, a ring filled by the share of the deal
// done, then the score, the moves made and the time played, each in a chip with its icon.
class TopBar {
public:
    struct Refs {
        // A layer covering the whole screen; the bar finds the safe area itself.
        UINode& parent;
        FontLibrary& fonts;
        const BarArt& art;
        LocalizationSystem& localization;
        IntVariable& scoreVariable;
        IntVariable& movesVariable;
        IntVariable& timeVariable;
        TweenManager& tweens;
        CardsManager& cardsManager;
        BoolEvent& onGameInitializedEvent;
        SimpleEvent& onLevelCompletionChangedEvent;
        std::function<void()> onMenuClicked;
    };

    explicit TopBar(const Refs& refs);
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;
    ~TopBar();

    UI_SafeAreaBar& Root() const { return *_root; }
    UIButton_Menu& Menu() const { return *_menu; }
    Text& ScoreText() const { return _score->ValueTextView(); }
    Text& MovesText() const { return _moves->ValueTextView(); }
    Text& TimeText() const { return _time->ValueTextView(); }
    Image& CompletionFill() const { return *_completionFill; }
    Text& CompletionText() const { return *_completionText; }
    // Room for a feature's button (the daily goals, ...) after the completion ring; the chips narrow to leave it.
    UINode& AddFeatureSlot(float width);

private:
    Text& AddChip(int index, const Sprite& glyph, const std::string& captionKey);
    void AddCompletionRing();
    void PlaceChips(float width);

    Refs _refs;
    LocalizedTexts _texts;
    UI_SafeAreaBar* _root = nullptr;
    UINode* _content = nullptr;
    std::unique_ptr<UI_NotchOffsetHandler> _notchOffset;
    std::unique_ptr<UIButton_Menu> _menu;
    std::unique_ptr<ScoreView> _score;
    std::unique_ptr<MovesView> _moves;
    std::unique_ptr<TimerView> _time;
    Image* _completionRing = nullptr;
    Image* _completionFill = nullptr;
    Text* _completionText = nullptr;
    std::unique_ptr<UIProgress_LevelCompletion> _completion;
    std::vector<Image*> _chips;
    std::vector<UINode*> _featureSlots;
    std::uint64_t _completionActiveListener = 0;
};

}  // namespace tenfold
