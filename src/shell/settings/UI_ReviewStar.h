#pragma once

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Text.h"
#include "framework/Events.h"
#include "services/ButtonElement.h"

namespace tenfold {

// One star of the rate popup, counted from 1. A tap selects that many stars; whatever number is selected, the
// stars up to it show full and the ones above it empty.
class UI_ReviewStar : public ButtonElement {
public:
    struct Refs {
        Button& button;
        // The star's picture: a star glyph in the full or the empty colour.
        Text& image;
        IntEvent& onStarSelected;
    };

    UI_ReviewStar(const Refs& refs, int starIndex);
    ~UI_ReviewStar() override = default;

    void OnButtonClick() override;
    void ShowSelection(int count);

    int StarIndex() const { return _starIndex; }
    bool IsFull() const { return _image.GetColor() == kFullStar; }

    static constexpr Color kFullStar = Color::FromRgb(0xF5B301);
    static constexpr Color kEmptyStar = Color::FromRgb(0xCFCAD8);

private:
    Text& _image;
    IntEvent& _onStarSelected;
    int _starIndex;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
