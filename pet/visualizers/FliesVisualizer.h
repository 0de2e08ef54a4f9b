#pragma once
// Flies round a pet that needs a wash, one more per third of the way to fully grimy; the pet's eyes
// follow one of them, another every few seconds.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/ITickable.h"
#include "pet/needs/WashingProperty.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/PositionTargetProvider.h"
#include "pet/visualizers/AbstractPropertyVisualizer.h"
#include "pet/visualizers/Fly.h"

namespace Game::Quorbeline::Visualizers {

// The fly's object template, bound for the flies visualizer alone.
struct FlyTemplate {
    engine::Prefab prefab;
};

class FliesVisualizer final : public AbstractPropertyVisualizer<Game::Properties::WashingProperty>,
                              public engine::ITickable {
public:
    static constexpr float Epsilon = 0.01f;
    static constexpr float ChangeTargetEvery = 5.0f;

    // Flies shown at a washing progress.
    static int ShownFliesCount(float washingProgress, int fliesCount);

    ~FliesVisualizer() override;
    void Inject(engine::Injector& in) override;
    void Tick() override;
    void Dispose() override;

    const std::vector<engine::Ref<Fly>>& Flies() const { return _flyInstances; }
    engine::Transform* LookedAtFly() const { return _lookedAt.Get(); }

protected:
    void HandlePropertyLevelChange(float level, float oldLevel) override;

private:
    // Once the pet is ready: the flies go into its scene.
    void CreateFlies();

    std::shared_ptr<FlyTemplate> _flyTemplate;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    std::shared_ptr<engine::Container> _container;
    int _fliesCount = 3;
    std::vector<engine::Ref<Fly>> _flyInstances;
    std::shared_ptr<Game::UserTarget::Providers::TransformTargetProvider> _transformTargetProvider;
    bool _isShowing = false;
    float _currentChangeTargetTime = 0;
    float _changeTargetEvery = ChangeTargetEvery;
    engine::Ref<engine::Transform> _lookedAt;
    bool _fliesCreated = false;
    bool _disposed = false;
};

}  // namespace Game::Quorbeline::Visualizers
