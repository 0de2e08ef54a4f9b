#pragma once
// Weariness on the face, and a yawn now and then once the pet is worn out; never in the first minute.
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/ITickable.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/visualizers/AbstractPropertyVisualizer.h"

namespace Game::Quorbeline::Visualizers {

class EnergyVisualizer final : public AbstractPropertyVisualizer<Game::Properties::EnergyProperty>,
                               public engine::ITickable {
public:
    static constexpr float YawningThreshold = 0.1f;
    static constexpr int FirstYawningDelayMs = 60000;

    static float TieredBlend(float progress) { return (1.0f - progress) * (1.0f - progress); }

    void Inject(engine::Injector& in) override;
    void Tick() override;
    void Dispose() override;

protected:
    void HandlePropertyLevelChange(float level, float oldLevel) override;

private:
    void StartYawningThrottler(int milliseconds);

    engine::Task<> _yawningThrottler;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::Quorbeline::Visualizers
