#pragma once

#include <string>
#include <vector>

#include "board/buttons/BarArt.h"
#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "framework/Event.h"
#include "services/ButtonElement.h"

namespace tenfold {

// How one bar button looks: its face, the glyph on it and its caption.
struct BarButtonLook {
    Sprite face;
    Sprite glyph;
    // The face's colour when there is no drawn face (unit tests).
    Color plainColor = Color::FromRgb(0x3A5580);
    std::string caption;
};

// Where a bar button is built and the shared pictures it takes its badges from.
struct BarButtonParts {
    UINode& parent;
    FontLibrary& fonts;
    const BarArt& art;
};

// A button of the board's bars: a rounded face with a glyph, a caption under it, and the two badges of the power-up
// and hint buttons (a counter, and an advert badge offering a video). Not pressable, it is drawn at half alpha.
//
// Subclasses subscribe to what they show while the button is active in the scene: they override Subscribe, hand
// each subscription to Hold, and call StartIfActive at the end of their constructor.
class UI_BarButton : public ButtonElement {
public:
    UI_BarButton(const BarButtonParts& parts, const BarButtonLook& look, const std::string& name);
    ~UI_BarButton() override;

    bool IsPressable() const { return _pressable; }
    bool ContentShown() const { return _face->ActiveSelf(); }
    float ContentAlpha() const;
    Text& Caption() const { return *_caption; }
    bool CounterShown() const { return _counter->ActiveSelf(); }
    const std::string& CounterText() const { return _counterText->GetText(); }
    bool AdvertBadgeShown() const { return _advertBadge->ActiveSelf(); }

    static constexpr Vector2 kSize{200, 230};
    static constexpr float kFaceSize = 160.0f;
    static constexpr float kNotPressableAlpha = 0.5f;

protected:
    // A button that looks not pressable may still take taps, to tell the player why nothing happens.
    void SetPressable(bool pressable, bool takesTapsAnyway = false);
    // Hides the face and caption, and the button no longer takes taps.
    void ShowContent(bool shown);
    void ShowCounter(bool shown, int value);
    void ShowAdvertBadge(bool shown);

    virtual void Subscribe() {}
    // Kept until the button leaves the scene.
    void Hold(ScopedSubscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void StartIfActive();
    // Subclasses' destructors call this, while their members still exist.
    void StopIfActive();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static Button& MakeButton(UINode& parent, const std::string& name);

    Image* _face = nullptr;
    Text* _caption = nullptr;
    Image* _counter = nullptr;
    Text* _counterText = nullptr;
    Image* _advertBadge = nullptr;
    bool _subscribed = false;
    std::vector<ScopedSubscription> _subscriptions;
    bool _pressable = true;
    bool _takesTaps = true;
};

}  // namespace tenfold
