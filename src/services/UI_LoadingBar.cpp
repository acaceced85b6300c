/*
 * Builds a track with a fill image over it, and while running lets a routine copy the progress
 * into the fill once a frame.
 */
#include "services/UI_LoadingBar.h"

#include <algorithm>

namespace tenfold {

UI_LoadingBar::UI_LoadingBar(Refs refs, const Look& look) : _refs(std::move(refs)) {
    auto& track = _refs.parent.AddChild<Image>("LoadingBar");
    track.Place({0.5f, 0.5f}, look.position, look.size);
    track.SetColor(look.trackColor);
    _fill = &track.AddChild<Image>("Fill");
    _fill->Stretch();
    _fill->SetColor(look.fillColor);
    _fill->SetType(ImageType::Filled);
    _fill->SetFillMethod(FillMethod::Horizontal);
    _fill->SetFillAmount(0.0f);
}

// The routine reads this object's members, so it must end before they do.
UI_LoadingBar::~UI_LoadingBar() { Stop(); }

void UI_LoadingBar::Run() {
    // Killing the old routine first means a repeated Run never leaves two following.
    _refs.routines.Kill(_follow);
    _follow = _refs.routines.Start(FollowProgress());
}

void UI_LoadingBar::Stop() { _refs.routines.Kill(_follow); }

Routine UI_LoadingBar::FollowProgress() {
    // Reaching full does not end the loop; only a kill does.
    for (;;) {
        _fill->SetFillAmount(std::clamp(_refs.progress(), 0.0f, 1.0f));
        co_await NextFrame{};
    }
}

}  // namespace tenfold
