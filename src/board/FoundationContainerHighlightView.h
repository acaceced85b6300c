#pragma once

#include "engine/Node.h"
#include "engine/ParticleEmitter.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace tenfold {

// The flash over a foundation slot where a card of a completed run has just landed: a glow that swells and fades
// and a burst of sparks. Busy from Show until the glow has faded, so a pool can reuse it afterwards.
class FoundationContainerHighlightView : public Node {
public:
    struct Refs {
        TweenManager& tweens;
        RandomSource& random;
        Sprite glow;
        Sprite spark;
    };

    FoundationContainerHighlightView(Refs refs, std::string name);
    ~FoundationContainerHighlightView() override;

    void Show();
    void Hide();
    bool IsBusy() const { return _isBusy; }
    SpriteRenderer& View() { return _view; }
    ParticleEmitter& Particle() { return _particle; }

    static constexpr float GrowScale = 1.4f;
    static constexpr float GrowDuration = 0.25f;
    static constexpr float FadeDelay = 0.2f;
    static constexpr float FadeDuration = 0.15f;
    static constexpr int SparkCount = 14;
    // The glow's size in world units, a little larger than a card.
    static constexpr Vector2 GlowSize{2.2f, 2.9f};
    // Above the cards resting in the foundations, below the hint overlay.
    static constexpr int SortingLayer = 50;

private:
    Refs _refs;
    SpriteRenderer& _view;
    ParticleEmitter& _particle;
    bool _isBusy = false;
};

}  // namespace tenfold
