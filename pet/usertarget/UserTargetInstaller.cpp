/*
 * Registers the target transform and speed under the ids that UserTargetManager::Inject resolves
 * them by.
 */
#include "pet/usertarget/UserTargetInstaller.h"

#include <string>

#include "pet/usertarget/UserTargetManager.h"

namespace Game::UserTarget {

void UserTargetInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::Transform>()
        .FromWeak(_targetTransform.Weak())
        .WithId(std::string(UserTargetManager::kTargetTransformId))
        .WhenInjectedInto<UserTargetManager>();
    container.BindValue<float>(_targetSpeed)
        .WithId(std::string(UserTargetManager::kTargetSpeedId))
        .WhenInjectedInto<UserTargetManager>();
    // One single instance stands behind both types, so the manager that others add providers to is
    // the one being ticked.
    container.Bind<UserTargetManager, engine::ITickable>().To<UserTargetManager>().AsSingle().NonLazy();
}

}  // namespace Game::UserTarget
