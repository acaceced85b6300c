/*
 * Builds two month grids of 42 cells once, in the constructor, and afterwards only moves, fills,
 * shows and hides them. On opening, ShowDays gives the cells their dates, then Select stores a
 * day, announces it through onDateChangedEvent and has Refresh redraw the marks and the texts
 * under the grids. Play passes no date: the manager starts the day it kept from that event, so a
 * choice that is not announced would not be the one dealt.
 */
#include "modes/ui/Popup_DailyChallengeDays.h"

#include "rules/DateSeed.h"

namespace tenfold {
namespace {

constexpr Vector2 kDayCellSize{124, 80};
constexpr float kDayCellStepX = 132.0f;
constexpr float kDayCellStepY = 88.0f;
constexpr float kDaysMonthTitleHeight = 70.0f;
constexpr float kDaysMonthGap = 24.0f;
constexpr float kDaysTop = PopupFrame::TitleBandHeight + 40.0f;
// Stays under the gap of 8 between cells (132 - 124 and 88 - 80); a wider border would run over
// the neighbouring days.
constexpr float kDaySelectionBorder = 7.0f;
constexpr Vector2 kDaysPlaySize{560, 150};
const Color kDaysTextColor = Color::FromRgb(0x3A3448);
const Color kDayCellColor = Color::FromRgb(0xE4EAF4);
const Color kDayCompletedColor = Color::FromRgb(0xF2B632);
const Color kDaySelectionColor = Color::FromRgb(0x2F66C4);
const Color kDaysPlayColor = Color::FromRgb(0x3FA535);

Text& MakeDaysText(UINode& parent, FontLibrary& fonts, const std::string& name, float size, Color color) {
    auto& text = parent.AddChild<Text>(fonts, name);
    text.SetFontSize(size);
    text.SetColor(color);
    // One line that shrinks to its box, so a long translation does not wrap into the rows below.
    text.SetWrap(false);
    text.SetAutoShrink(true);
    return text;
}

}  // namespace

Popup_DailyChallengeDays::Popup_DailyChallengeDays(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_DailyChallengeDays"),
      _refs(refs),
      _texts(refs.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.frameArt, kPanelSize, {0, 0});
    // The month titles, date and Play caption are not bound here; ShowDays and Refresh set them,
    // also on a language change.
    _texts.Bind(*frame.title, "menu_daily_challenge");
    for (std::size_t index = 0; index < _months.size(); ++index) {
        BuildMonth(_months[index], *frame.panel, static_cast<int>(index));
    }
    BuildPlayArea(*frame.panel);
    AddCloseButton(refs.frameArt);
}

Popup_DailyChallengeDays::~Popup_DailyChallengeDays() { Disable(); }

void Popup_DailyChallengeDays::BuildMonth(Month& month, UINode& parent, int index) {
    auto& root = parent.AddChild<UINode>("Month" + std::to_string(index));
    root.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, ShowMonth can place the month by the distance of its top
    // from the panel's.
    root.SetPivot({0.5f, 1});
    root.SetSizeDelta({0, kDaysMonthTitleHeight + kRows * kDayCellStepY});
    month.root = &root;
    month.title = &MakeDaysText(root, _refs.fonts, "Title", 48.0f, kDaysTextColor);
    month.title->Place({0.5f, 1}, {0, -kDaysMonthTitleHeight / 2}, {900, kDaysMonthTitleHeight});
    month.title->SetFace(FontFace::SansBold);
    // Centres the columns on the middle: -(7 - 1) * 132 / 2 = -396 for the first and +396 for the
    // last.
    const float left = -(kColumns - 1) * kDayCellStepX / 2;
    for (std::size_t i = 0; i < month.cells.size(); ++i) {
        // Cells run row by row: index 10 falls in column 3 of row 1, both counted from 0.
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        Cell& cell = month.cells[i];
        auto& button = root.AddChild<Button>("Day" + std::to_string(i));
        button.Place({0.5f, 1},
                     {left + static_cast<float>(column) * kDayCellStepX,
                      -kDaysMonthTitleHeight - kDayCellSize.y / 2 - static_cast<float>(row) * kDayCellStepY},
                     kDayCellSize);
        button.SetColor(kDayCellColor);
        // A frame round the chosen day: a block a little larger than the cell with the cell's face drawn again
        // over its middle, as a plain colour has no centre to leave out.
        auto& selection = button.AddChild<Image>("Selection");
        selection.Stretch(-kDaySelectionBorder, -kDaySelectionBorder, -kDaySelectionBorder, -kDaySelectionBorder);
        selection.SetColor(kDaySelectionColor);
        auto& face = button.AddChild<Image>("Face");
        face.Stretch();
        face.SetColor(kDayCellColor);
        // Added after the face and before the number, so it covers the plain face and leaves the
        // day readable.
        auto& completed = button.AddChild<Image>("Completed");
        completed.Stretch();
        completed.SetColor(kDayCompletedColor);
        cell.dayText = &MakeDaysText(button, _refs.fonts, "Day", 44.0f, kDaysTextColor);
        cell.dayText->Stretch();
        cell.dayText->SetFace(FontFace::SansBold);
        // A child of the completed view, so Refresh shows and hides both with one call.
        Text& mark = MakeDaysText(completed, _refs.fonts, "Mark", 30.0f, Color::White());
        mark.Place({1, 1}, {-18, -18}, {36, 36});
        mark.SetText("\u2713");
        cell.button = &button;
        cell.selectionView = &selection;
        cell.completedView = &completed;
        // Takes the cell and not its date, because ShowMonth sets the date later and may change it
        // each time. The cells sit in arrays inside the popup, so the reference holds as long as
        // the popup does.
        button.onClick.AddListener([this, &cell] { Select(cell.date); });
    }
}

void Popup_DailyChallengeDays::BuildPlayArea(UINode& panel) {
    _dateText = &MakeDaysText(panel, _refs.fonts, "Date", 50.0f, kDaysTextColor);
    _dateText->Place({0.5f, 0}, {0, 250}, {800, 70});
    _dateText->SetFace(FontFace::SansBold);
    auto& play = panel.AddChild<Button>("Play");
    // The centre is at 60 + 150 / 2 = 135, so the button spans 60 to 210 above the panel's bottom
    // edge, just below the date text, which begins at 215.
    play.Place({0.5f, 0}, {0, 60 + kDaysPlaySize.y / 2}, kDaysPlaySize);
    play.SetSprite(_refs.playButton);
    play.SetType(ImageType::Sliced);
    // White leaves the sprite's own colours; without a sprite the button is a plain green block.
    play.SetColor(_refs.playButton.IsValid() ? Color::White() : kDaysPlayColor);
    _playCaption = &MakeDaysText(play, _refs.fonts, "Caption", 60.0f, Color::White());
    _playCaption->Stretch(28, 12, 28, 0);
    _playCaption->SetFace(FontFace::SansBold);
    _playCaption->SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    play.onClick.AddListener([this] { _refs.dailyChallengesManager.StartChallenge(); });
    _playButton = &play;
}

void Popup_DailyChallengeDays::ActivateContent() {
    _refs.dailyChallengesManager.SetNotificationsState(false);
    // Initialize raises the marker while the last play day lies before 2000, so recording today
    // keeps it down at the next start.
    _refs.dailyChallengesManager.SetLastPlayDay();
    // Must come before Select: Refresh skips hidden cells and compares the dates that ShowDays
    // writes.
    ShowDays();
    // Every opening goes back to today and announces it, replacing a day chosen earlier.
    Select(_refs.clock.LocalNow().Date());
    _languageSubscription = _refs.localizationSystem.SubscribeLanguageChanged([this] {
        ShowDays();
        // Follows ShowDays, which may list new cells if the date has moved on; the chosen day
        // stays.
        Refresh();
    });
}

void Popup_DailyChallengeDays::ShowDays() {
    const DateTime today = _refs.clock.LocalNow().Date();
    const DateTime thisMonth = DateTime::FromCivil(today.Year(), today.Month(), 1);
    // The day before the 1st is always in last month, also across a year: 1 January 2025 gives 31
    // December 2024.
    const DateTime lastMonth = thisMonth.AddDays(-1);
    const float top = ShowMonth(_months[0], DateTime::FromCivil(lastMonth.Year(), lastMonth.Month(), 1), today,
                                kDaysTop);
    // The second month starts where the first one's used rows end, so its place changes with the
    // length of last month.
    ShowMonth(_months[1], thisMonth, today, top + kDaysMonthGap);
}

// Returns the bottom of the rows in use, measured down from the panel's top like the top it was
// given.
float Popup_DailyChallengeDays::ShowMonth(Month& month, const DateTime& first, const DateTime& today, float top) {
    month.root->SetAnchoredPosition({0, -top});
    month.title->SetText(FormatText("{0} {1}", {_refs.localizationSystem.Localize(
                                                    "month_" + std::to_string(first.Month()) + "_full"),
                                                std::to_string(first.Year())}));
    const bool current = first.Year() == today.Year() && first.Month() == today.Month();
    // The current month stops at today, so no future day can be chosen.
    const int lastDay = current ? today.Day() : first.DaysInMonth();
    const int offset = first.DayOfWeek();
    for (std::size_t i = 0; i < month.cells.size(); ++i) {
        Cell& cell = month.cells[i];
        // The offset leaves blank cells before the 1st: with offset 3, cells 0 to 2 give -2 to 0
        // and are hidden, and cell 3 is day 1.
        const int day = static_cast<int>(i) - offset + 1;
        const bool listed = day >= 1 && day <= lastDay;
        cell.button->SetActive(listed);
        if (listed) {
            // A hidden cell keeps the date of an earlier showing, so readers check that its button
            // is active first.
            cell.date = first.AddDays(day - 1);
            cell.dayText->SetText(std::to_string(day));
        }
    }
    // Rounds up to whole weeks: offset 3 with 31 days gives 33 / 7 + 1 = 5 rows, offset 0 with 28
    // days gives 27 / 7 + 1 = 4.
    const int rows = (offset + lastDay - 1) / kColumns + 1;
    return top + kDaysMonthTitleHeight + static_cast<float>(rows) * kDayCellStepY;
}

void Popup_DailyChallengeDays::Select(const DateTime& date) {
    _selectedDate = date;
    // Sent also when the same day is chosen again.
    _refs.onDateChangedEvent.Invoke(date);
    Refresh();
}

void Popup_DailyChallengeDays::Refresh() {
    for (Month& month : _months) {
        for (Cell& cell : month.cells) {
            if (!cell.button->ActiveSelf()) {
                continue;
            }
            cell.completedView->SetActive(IsCompleted(cell.date));
            cell.selectionView->SetActive(cell.date == _selectedDate);
        }
    }
    _playCaption->SetText(_refs.localizationSystem.Localize(IsCompleted(_selectedDate) ? "replay" : "play",
                                                            TextCase::Upper));
    _dateText->SetText(FormatText(
        _refs.localizationSystem.Localize("daily_challenge_date"),
        {_refs.localizationSystem.Localize("month_" + std::to_string(_selectedDate.Month()) + "_full"),
         std::to_string(_selectedDate.Day())}));
}

bool Popup_DailyChallengeDays::IsCompleted(const DateTime& date) const {
    // Cell dates are whole days, like the date behind the manager's Seed, so both give the same
    // ticks and the same seed for a day.
    return _refs.dailyChallengesManager.IsChallengeCompleted(DateSeed(date.Ticks()));
}

const Popup_DailyChallengeDays::Cell* Popup_DailyChallengeDays::FindCell(const DateTime& date) const {
    for (const Month& month : _months) {
        for (const Cell& cell : month.cells) {
            // Compares the full date, so one with a time of day finds no cell.
            if (cell.button->ActiveSelf() && cell.date == date) {
                return &cell;
            }
        }
    }
    return nullptr;
}

Button* Popup_DailyChallengeDays::CellOf(const DateTime& date) const {
    const Cell* cell = FindCell(date);
    return cell ? cell->button : nullptr;
}

bool Popup_DailyChallengeDays::IsMarkedCompleted(const DateTime& date) const {
    const Cell* cell = FindCell(date);
    // Tells what the last Refresh drew, without asking the manager again; a day that is not listed
    // gives false.
    return cell != nullptr && cell->completedView->ActiveSelf();
}

}  // namespace tenfold
