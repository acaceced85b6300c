#pragma once

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "progression/rewards/RewardIcons.h"

namespace tenfold {

// The look reward slots share: a soft tile with the picture in its middle, the amount under it, the name above it
// when the slot has one, and the red cross of a reward given up.
namespace RewardSlotLook {

struct Parts {
    Image* tile = nullptr;
    Image* icon = nullptr;
    Text* amount = nullptr;
    Text* title = nullptr;
    Image* cross = nullptr;
};

Parts Build(UINode& slot, FontLibrary& fonts, const RewardIcons& icons, bool hasTitle);
// Fades the cross in while it grows from nothing, overshooting.
void RunCrossOut(TweenManager& tweens, Image& cross, float fadeDuration, float scaleDuration);

}  // namespace RewardSlotLook

}  // namespace tenfold
