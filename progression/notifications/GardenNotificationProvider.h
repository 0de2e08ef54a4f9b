#pragma once
// When the garden's next harvest is ripe, from the record the garden writes under "HARVEST_TIME" of
// "GARDEN".
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/data/KeyValueStore.h"

namespace Game::Services::Notifications {

class GardenNotificationProvider {
public:
    GardenNotificationProvider(std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<engine::IClock> clock)
        : _store(std::move(store)), _clock(std::move(clock)) {}

    // True, with the local time of the harvest, when a notification is wanted and the harvest is not
    // past; otherwise false with time = now (a missing or unreadable record among them, logged).
    bool TryGetTimeNotification(engine::DateTime& time) const;

private:
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::IClock> _clock;
};

}  // namespace Game::Services::Notifications
