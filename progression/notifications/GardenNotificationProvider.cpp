/*
 * Reads the garden's stored harvest record and turns it into a local time for a notification,
 * using the injected clock both for the present and for the conversion.
 */
#include "progression/notifications/GardenNotificationProvider.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"
#include "minigames/garden/GardenCareTaker.h"
#include "minigames/garden/GardenNotificationData.h"

namespace Game::Services::Notifications {

bool GardenNotificationProvider::TryGetTimeNotification(engine::DateTime& time) const {
    using Game::MiniGames::Garden::GardenCareTaker;
    const engine::DateTime now = engine::DateTime::Now(*_clock);
    // Set before the first early return, so each false result leaves the present time in the
    // output.
    time = now;
    if (!_store) return false;
    const Utils::Persistent::PersistentStringDictionary records(_store, GardenCareTaker::GARDEN);
    if (!records.Has(GardenCareTaker::GARDEN_HARVEST_TIME)) return false;
    Game::MiniGames::Garden::GardenNotificationData data;
    try {
        data = Game::MiniGames::Garden::GardenNotificationData::Parse(records.Get(GardenCareTaker::GARDEN_HARVEST_TIME));
    } catch (const std::invalid_argument& e) {
        // Only std::invalid_argument is treated as a bad record; another exception type would
        // reach the caller.
        engine::Log::Warning("the garden's harvest time is unreadable, no harvest notification: {}", e.what());
        return false;
    }
    const engine::DateTime target = data.targetTime.ToLocalTime(*_clock);
    // A harvest due exactly now still counts.
    if (!data.isWillNotificate || target < now) return false;
    time = target;
    return true;
}

}  // namespace Game::Services::Notifications
