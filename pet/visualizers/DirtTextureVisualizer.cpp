/*
 * Turns washing progress into two mask textures and a blend on the body's material. A level change
 * is applied at once or, if large, run through a tween that calls ApplyDirtiness with the values
 * in between. While the tween runs new changes are dropped, and OnAnimationEnd compares its target
 * with the current progress to catch up. The mask variant is drawn at injection and again when the
 * pet is fully clean.
 */
#include "pet/visualizers/DirtTextureVisualizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Game::Quorbeline::Visualizers {

namespace {

constexpr const char* kDirtMaskFrom = "_DirtMaskFrom";
constexpr const char* kDirtMaskTo = "_DirtMaskTo";
constexpr const char* kDirtMaskLerp = "_DirtMaskLerp";
constexpr float kAnimatedChange = 0.1f;
constexpr float kBand = 0.2f;

}  // namespace

const std::vector<DirtinessLevel>& DirtTextureVisualizer::DirtinessLevels() {
    static const std::vector<DirtinessLevel> levels = {{1, -1, -1}, {2, 0, -1}, {3, 1, 0}, {4, 2, 1}, {5, 3, 2}};
    return levels;
}

DirtTextureVisualizer::Dirtiness DirtTextureVisualizer::GetDirtiness(float progress) {
    // Washing from 0.5 up counts as fully clean.
    const float v = std::clamp(progress * 2.0f, 0.0f, 1.0f);
    // Progress 0.25 gives v 0.5, band 2, row 2 and lerp 0.5. Epsilon keeps a quotient that
    // rounding left just under a whole number from falling into the band below.
    const int band = static_cast<int>(std::floor(v / kBand + Epsilon));
    Dirtiness d;
    // At v 1 the band is 5, so the row must be clamped from -1 to 0.
    d.row = std::clamp(4 - band, 0, 4);
    d.lerp = std::clamp((v - kBand * static_cast<float>(band)) / kBand, 0.0f, 1.0f);
    d.fullyClean = v == 1.0f;
    return d;
}

void DirtTextureVisualizer::Inject(engine::Injector& in) {
    in.TryResolve(_maskVariants);
    if (!_maskVariants) _maskVariants = std::make_shared<DirtMaskVariants>();
    _currentDirtVariantIndex = engine::Random::Shared().Range(0, static_cast<int>(_maskVariants->size()));
    AbstractPropertyVisualizer::Inject(in);
}

DirtTextureVisualizer::~DirtTextureVisualizer() { Dispose(); }

void DirtTextureVisualizer::Dispose() {
    // Set before the kill, so that a finish callback run by it cannot start a new animation.
    _disposed = true;
    if (_animation.IsActive()) _animation.Kill();
    AbstractPropertyVisualizer::Dispose();
}

void DirtTextureVisualizer::HandlePropertyLevelChange(float, float) {
    const float p = property->Progress();
    // The first call has nothing to compare with, so its change is 0 and it is applied at once.
    if (!_prevProgressInitialized) {
        _prevProgress = p;
        _prevProgressInitialized = true;
    }
    // Returning before _prevProgress is updated keeps it at the tween's target, which
    // OnAnimationEnd relies on.
    if (_animationInProgress) return;
    const float change = std::abs(p - _prevProgress);
    // The change is also the duration in seconds: 0.9 to 0.2 takes 0.7.
    if (change > kAnimatedChange && view) {
        _animationInProgress = true;
        auto t = std::make_shared<float>(_prevProgress);
        _animation = engine::Tweens::To([t] { return *t; },
                                        [this, t](float value) {
                                            *t = value;
                                            ApplyDirtiness(value);
                                        },
                                        p, change)
                         .SetTarget(view.Get())
                         .WhenFinished([this] { OnAnimationEnd(); });
    } else {
        ApplyDirtiness(p);
    }
    _prevProgress = p;
}

// Changes during the animation were ignored; the level of now is shown once it ends, so a pet rinsed
// mid-animation does not stay grimy.
void DirtTextureVisualizer::OnAnimationEnd() {
    if (!_animationInProgress) return;
    // Cleared first, or the call below would return early as if still animating.
    _animationInProgress = false;
    if (_disposed || !property || !view) return;
    if (property->Progress() != _prevProgress) HandlePropertyLevelChange(property->Level().Value(), 0);
}

void DirtTextureVisualizer::ApplyDirtiness(float progress) {
    auto* renderer = view ? view->Renderer() : nullptr;
    const auto material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    const Dirtiness d = GetDirtiness(progress);
    material->SetFloat(kDirtMaskLerp, d.lerp);
    const DirtinessLevel& row = DirtinessLevels()[static_cast<size_t>(d.row)];
    // The level starts at -1, which no row has, so the first call sets the textures.
    if (row.level != _currentDirtinessLevel.level) {
        _currentDirtinessLevel = row;
        const DirtMaskVariant* variant =
            _currentDirtVariantIndex < static_cast<int>(_maskVariants->size())
                ? &(*_maskVariants)[static_cast<size_t>(_currentDirtVariantIndex)]
                : nullptr;
        material->SetTexture(kDirtMaskFrom, variant ? variant->TextureAt(row.fromTextureIndex) : nullptr);
        material->SetTexture(kDirtMaskTo, variant ? variant->TextureAt(row.toTextureIndex) : nullptr);
    }
    // Row 0 has no textures, so a new variant goes unseen until washing falls to another row.
    if (d.fullyClean)
        _currentDirtVariantIndex = engine::Random::Shared().Range(0, static_cast<int>(_maskVariants->size()));
}

}  // namespace Game::Quorbeline::Visualizers
