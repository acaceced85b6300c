#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "progression/goals/DailyGoalsArt.h"
#include "progression/goals/GoalsManager.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// The daily goals' panel on the main menu: a chest, the slots finished today out of all ("1/3") and a dot while
// there is news; a tap opens the goals popup. It follows a language chosen while it shows.
class UI_Menu_Goals {
public:
    struct Refs {
        UINode& panel;
        FontLibrary& fonts;
        const DailyGoalsArt& art;
        LocalizationSystem& localization;
        GoalsManager& goalsManager;
        std::function<void()> openGoals;
    };

    explicit UI_Menu_Goals(const Refs& refs);
    UI_Menu_Goals(const UI_Menu_Goals&) = delete;
    UI_Menu_Goals& operator=(const UI_Menu_Goals&) = delete;
    ~UI_Menu_Goals();

    void Refresh();
    Button& ThisButton() const { return *_button; }
    Text& ProgressText() const { return *_progress; }
    Image& NotificationDot() const { return *_dot; }

private:
    void OnActiveChanged(bool active);

    Refs _refs;
    Button* _button = nullptr;
    Image* _chest = nullptr;
    Text* _title = nullptr;
    Text* _progress = nullptr;
    Image* _dot = nullptr;
    std::uint64_t _activeListener = 0;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
