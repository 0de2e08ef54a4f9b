/*
 * Binds the provider as a single, non-lazy instance, because it works by listening to signals and
 * must exist even if no other code asks for it.
 */
#include "progression/notifications/NotificationProviderServiceInstaller.h"

#include "progression/notifications/NotificationProviderService.h"

namespace Game::Services::Notifications {

void NotificationProviderServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<NotificationProviderService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Notifications
