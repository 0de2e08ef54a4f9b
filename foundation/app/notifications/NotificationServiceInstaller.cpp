/*
 * Binds one shared notification service under both its interface and its concrete type, so either
 * lookup reaches the same object.
 */
#include "foundation/app/notifications/NotificationServiceInstaller.h"

#include "foundation/app/notifications/NotificationService.h"

namespace Services::Notifications {

void NotificationServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<INotificationService, NotificationService>().To<NotificationService>().AsSingle();
}

}  // namespace Services::Notifications
