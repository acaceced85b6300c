/*
 * Plays one flash: Show starts the glow's growth, its delayed fade and a single burst of sparks
 * together, and Hide cuts them short. The fade carries the glow's address as its id, which is how
 * a later Show, Hide or the destructor finds it. Its completion clears the busy flag, 0.35 seconds
 * after Show.
 */
#include "board/FoundationContainerHighlightView.h"

namespace tenfold {
namespace {

const Color kGlowColor = Color::FromRgb(0xFFE9A8);

ParticleSettings Sparks(Sprite sprite) {
    ParticleSettings settings;
    settings.sprite = std::move(sprite);
    // No steady stream: sparks come only from Burst, and the cap equals one burst.
    settings.rate = 0.0f;
    settings.maxParticles = FoundationContainerHighlightView::SparkCount;
    settings.lifetimeMin = 0.35f;
    settings.lifetimeMax = 0.6f;
    settings.speedMin = 1.5f;
    settings.speedMax = 3.5f;
    settings.startSize = 0.22f;
    settings.endSize = 0.0f;
    settings.startColor = Color::FromRgb(0xFFF4C9);
    settings.endColor = Color::FromRgb(0xFFC34D).WithAlpha(0.0f);
    settings.spawnArea = {1.2f, 1.8f};
    return settings;
}

}  // namespace

// `refs` is moved from first, so the later initializers read `_refs`, which must stay declared
// before the two children.
FoundationContainerHighlightView::FoundationContainerHighlightView(Refs refs, std::string name)
    : Node(std::move(name)),
      _refs(std::move(refs)),
      _view(AddChild<SpriteRenderer>("View")),
      _particle(AddChild<ParticleEmitter>(_refs.random, Sparks(_refs.spark), "Particle")) {
    _view.SetSprite(_refs.glow);
    _view.SetSize(GlowSize);
    _view.SetColor(kGlowColor.WithAlpha(0.0f));
    _view.SetSorting(SortingLayer, 0);
    _particle.SetSorting(SortingLayer, 1);
}

FoundationContainerHighlightView::~FoundationContainerHighlightView() { _refs.tweens.Kill(&_view); }

void FoundationContainerHighlightView::Show() {
    _refs.tweens.Kill(&_view);
    _isBusy = true;
    _view.SetLocalScale({1.0f, 1.0f});
    _view.SetColor(_view.GetColor().WithAlpha(1.0f));
    _particle.Burst(SparkCount);
    _refs.tweens.Scale(_view, GrowScale, GrowDuration);
    // Changes alpha alone, so the glow keeps its tint.
    const auto setAlpha = [this](const float& alpha) { _view.SetColor(_view.GetColor().WithAlpha(alpha)); };
    auto fade = _refs.tweens.To<float>([this] { return _view.GetColor().a; }, setAlpha, 0.0f, FadeDuration);
    fade->SetDelay(FadeDelay).SetId(&_view).SetGuard(_view.Lifetime());
    fade->OnComplete([this] { _isBusy = false; });
}

void FoundationContainerHighlightView::Hide() {
    _refs.tweens.Kill(&_view);
    _view.SetColor(_view.GetColor().WithAlpha(0.0f));
    _particle.Stop(true);
    // Cleared here as well, so a flash stopped before its fade ends can be reused.
    _isBusy = false;
}

}  // namespace tenfold
