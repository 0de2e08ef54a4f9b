#pragma once

namespace Game::Services::Notifications {

// Times the local reminders; nothing is scheduled yet.
class NotificationProviderService final {};

}  // namespace Game::Services::Notifications
