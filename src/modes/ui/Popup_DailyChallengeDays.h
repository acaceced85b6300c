#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "framework/Events.h"
#include "modes/DailyChallengesManager.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"

namespace tenfold {

// The daily challenges' days, until the calendar screen comes: every day from the first of last month to today,
// the won ones marked, one of them chosen (today when it opens), and Play to start the chosen day's challenge.
class Popup_DailyChallengeDays : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        PopupFrameArt frameArt;
        Sprite playButton;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        DailyChallengesManager& dailyChallengesManager;
        const Clock& clock;
        // The chosen day, which the manager keeps as the day Play starts.
        DateTimeEvent& onDateChangedEvent;
    };

    // Two months take at most eleven weeks: a month of six weeks is never followed by another.
    static constexpr Vector2 kPanelSize{1000, 1640};
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;

    explicit Popup_DailyChallengeDays(const Refs& refs);
    ~Popup_DailyChallengeDays() override;

    void ActivateContent() override;
    void DeactivateContent() override { _languageSubscription.Reset(); }

    // A listed day's cell, or null when the day is not listed.
    Button* CellOf(const DateTime& date) const;
    bool IsMarkedCompleted(const DateTime& date) const;
    const DateTime& SelectedDate() const { return _selectedDate; }
    Button& PlayButton() const { return *_playButton; }
    Text& PlayCaption() const { return *_playCaption; }
    Text& DateText() const { return *_dateText; }

private:
    struct Cell {
        Button* button = nullptr;
        Text* dayText = nullptr;
        Image* selectionView = nullptr;
        Image* completedView = nullptr;
        DateTime date;
    };
    struct Month {
        UINode* root = nullptr;
        Text* title = nullptr;
        std::array<Cell, kColumns * kRows> cells;
    };

    void BuildMonth(Month& month, UINode& parent, int index);
    void BuildPlayArea(UINode& panel);
    // Lays out the months from the first of last month to today, top down.
    void ShowDays();
    float ShowMonth(Month& month, const DateTime& first, const DateTime& today, float top);
    void Select(const DateTime& date);
    void Refresh();
    bool IsCompleted(const DateTime& date) const;
    const Cell* FindCell(const DateTime& date) const;

    Refs _refs;
    LocalizedTexts _texts;
    std::array<Month, 2> _months;
    Text* _dateText = nullptr;
    Button* _playButton = nullptr;
    Text* _playCaption = nullptr;
    DateTime _selectedDate;
    ScopedSubscription _languageSubscription;
};

}  // namespace tenfold
