/*
 * Moves a transform a share of the way towards a chosen point on each Tick. Providers are asked
 * from newest to oldest, the first to return true sets the point, and the starting position serves
 * when none does.
 */
#include "pet/usertarget/UserTargetManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/DiError.h"

namespace Game::UserTarget {

UserTargetManager::UserTargetManager(engine::Ref<engine::Transform> targetTransform, float targetSpeed)
    : _targetTransform(std::move(targetTransform)), _targetSpeed(targetSpeed) {
    if (auto* t = _targetTransform.Get()) _restPos = t->GetPosition();
}

// Replaces the whole object, so the constructor records the rest position here too, and providers
// added earlier are lost.
void UserTargetManager::Inject(engine::Injector& in) {
    std::shared_ptr<engine::Transform> transform;
    in.ResolveId(transform, kTargetTransformId);
    float speed = 0;
    in.ResolveId(speed, kTargetSpeedId);
    *this = UserTargetManager(engine::Ref<engine::Transform>(transform), speed);
}

void UserTargetManager::AddProvider(std::shared_ptr<IUserTargetProvider> provider) {
    _targetProviders.push_back(std::move(provider));
}

void UserTargetManager::RemoveProvider(const std::shared_ptr<IUserTargetProvider>& provider) {
    auto it = std::find(_targetProviders.begin(), _targetProviders.end(), provider);
    if (it != _targetProviders.end()) _targetProviders.erase(it);
}

void UserTargetManager::Tick() {
    auto* transform = _targetTransform.Get();
    if (!transform) return;
    engine::Vector3 target = _restPos;
    // A provider may remove itself while asked; walk a copy.
    const auto providers = _targetProviders;
    for (auto it = providers.rbegin(); it != providers.rend(); ++it) {
        // Kept apart from target, because a provider may write to it and still return false.
        engine::Vector3 pos;
        if (*it && (*it)->TryGetTarget(pos)) {
            target = pos;
            break;
        }
    }
    // Speed 5 at 0.02 s gives 0.1, a tenth of the remaining way. The cap of 1 stops a long frame
    // from overshooting.
    const float k = std::clamp(_targetSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 p = transform->GetPosition();
    transform->SetPosition(p + (target - p) * k);
}

}  // namespace Game::UserTarget
