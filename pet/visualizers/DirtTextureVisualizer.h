#pragma once
// Grime on the body's material as washing falls: the mask blends between two of the variant's textures,
// and a big change of washing is animated rather than jumped.
#include <memory>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "pet/needs/WashingProperty.h"
#include "pet/visualizers/AbstractPropertyVisualizer.h"
#include "pet/visualizers/DirtMaskVariant.h"
#include "pet/visualizers/DirtinessLevel.h"

namespace Game::Quorbeline::Visualizers {

class DirtTextureVisualizer final : public AbstractPropertyVisualizer<Game::Properties::WashingProperty> {
public:
    static constexpr float Epsilon = 0.01f;

    struct Dirtiness {
        int row = 0;
        float lerp = 0;
        bool fullyClean = false;
    };
    // The row of DirtinessLevels() and the blend for a washing progress.
    static Dirtiness GetDirtiness(float progress);
    static const std::vector<DirtinessLevel>& DirtinessLevels();

    DirtTextureVisualizer() = default;
    ~DirtTextureVisualizer() override;

    void Inject(engine::Injector& in) override;
    void Dispose() override;

    int CurrentDirtVariantIndex() const { return _currentDirtVariantIndex; }
    bool IsAnimating() const { return _animationInProgress; }

protected:
    void HandlePropertyLevelChange(float level, float oldLevel) override;

private:
    void ApplyDirtiness(float progress);
    void OnAnimationEnd();

    std::shared_ptr<DirtMaskVariants> _maskVariants;
    DirtinessLevel _currentDirtinessLevel{-1, -1, -1};
    int _currentDirtVariantIndex = 0;
    float _prevProgress = 0;
    bool _animationInProgress = false;
    bool _prevProgressInitialized = false;
    bool _disposed = false;
    engine::TweenHandle _animation;
};

}  // namespace Game::Quorbeline::Visualizers
