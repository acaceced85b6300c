/*
 * Lets one object play a menu mode, a panel feature, the player level and the banner at once, with
 * each getter reading a public field. Writing a field tells nobody, so a test can change state
 * silently and then call Change(), or invoke visibility itself, when listeners are meant to react.
 */
#pragma once

#include "shell/menu/IBannerVisibility.h"
#include "shell/menu/IMenuModeEntry.h"
#include "shell/menu/IMenuPanelFeature.h"
#include "shell/menu/IPlayerLevel.h"

namespace tenfold {

// A feature whose answers a test sets; Change() tells its listeners.
struct FakeMenuFeature : IMenuModeEntry, IMenuPanelFeature, IPlayerLevel, IBannerVisibility {
    bool enabled = true;
    bool unlocked = false;
    int unlockLevel = 0;
    bool news = false;
    int level = 1;
    bool showing = false;
    int clicks = 0;
    // One OnChanged() override answers for whichever of the base interfaces declare it, so they
    // share this event.
    SimpleEvent changed;
    BoolEvent visibility;

    bool IsEnabled() const override { return enabled; }
    bool IsUnlocked() const override { return unlocked; }
    int UnlockLevel() const override { return unlockLevel; }
    bool HasNews() const override { return news; }
    void OnMenuButtonClicked() override { ++clicks; }
    int DisplayLevel() const override { return level; }
    SimpleEvent& OnChanged() override { return changed; }
    bool IsShowing() const override { return showing; }
    BoolEvent& OnBannerVisibilityChanged() override { return visibility; }
    void Change() { changed.Invoke(); }
};

}  // namespace tenfold
