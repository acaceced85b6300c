#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "framework/Events.h"
#include "modes/DailyChallengesManager.h"

namespace tenfold {

// The daily challenge's button on the board: a small calendar page with today's date. It appears once the
// challenges are unlocked, carries a dot while they hold something not yet seen, and opens the challenge's days.
class UIButton_DailyChallenge {
public:
    struct Refs {
        UINode& parent;
        FontLibrary& fonts;
        DailyChallengesManager& dailyChallengesManager;
        IntVariable& playerLevelVariable;
        const Clock& clock;
        std::function<void()> openDailyChallenge;
    };

    static constexpr Vector2 kSize{112, 112};

    explicit UIButton_DailyChallenge(const Refs& refs);
    UIButton_DailyChallenge(const UIButton_DailyChallenge&) = delete;
    UIButton_DailyChallenge& operator=(const UIButton_DailyChallenge&) = delete;
    ~UIButton_DailyChallenge();

    void OnEnable();
    void OnDisable() { _subscriptions.clear(); }
    void Refresh();

    Button& ThisButton() const { return *_button; }
    UINode& NotificationDot() const { return *_notificationDotView; }

private:
    void OnClick();

    Refs _refs;
    Button* _button = nullptr;
    Text* _dayText = nullptr;
    UINode* _notificationDotView = nullptr;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
