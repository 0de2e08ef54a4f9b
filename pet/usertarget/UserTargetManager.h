#pragma once
// Glides the target transform towards the newest provider's target, and back to where it started when
// no provider has one.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "pet/usertarget/IUserTargetProvider.h"

namespace Game::UserTarget {

class UserTargetManager final : public engine::ITickable {
public:
    static constexpr std::string_view kTargetTransformId = "UserTargetManager/targetTransform";
    static constexpr std::string_view kTargetSpeedId = "UserTargetManager/targetSpeed";

    UserTargetManager() = default;
    UserTargetManager(engine::Ref<engine::Transform> targetTransform, float targetSpeed);
    // The target transform and speed bound under the ids above.
    void Inject(engine::Injector& in);

    void AddProvider(std::shared_ptr<IUserTargetProvider> provider);
    void RemoveProvider(const std::shared_ptr<IUserTargetProvider>& provider);
    engine::Vector3 RestPos() const { return _restPos; }
    std::size_t ProviderCount() const { return _targetProviders.size(); }
    engine::Transform* TargetTransform() const { return _targetTransform.Get(); }

    void Tick() override;

private:
    engine::Ref<engine::Transform> _targetTransform;
    float _targetSpeed = 0;  // share of the remaining distance covered per second
    std::vector<std::shared_ptr<IUserTargetProvider>> _targetProviders;
    engine::Vector3 _restPos;
};

}  // namespace Game::UserTarget
