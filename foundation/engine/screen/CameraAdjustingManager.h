#pragma once
// While a scene's container lives, its camera adjuster shows the scene's own target size; when the
// container is torn down, the size found on entry comes back. Both moves are eased over 0.5 s.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "foundation/engine/screen/CameraAdjuster.h"

namespace Services::Screen {

class CameraAdjustingManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr float kAnimationDuration = 0.5f;

    CameraAdjustingManager() = default;
    CameraAdjustingManager(engine::Ref<CameraAdjuster> targetCameraAdjuster, float targetSize)
        : _targetCameraAdjuster(std::move(targetCameraAdjuster)), _targetSize(targetSize) {}
    void Inject(engine::Injector& in);

    void Initialize() override;
    void Dispose() override;

private:
    engine::Ref<CameraAdjuster> _targetCameraAdjuster;
    float _targetSize = 0;
    float _prevSize = 0;
};

}  // namespace Services::Screen
