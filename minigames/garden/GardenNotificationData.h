#pragma once
// When the next growing plant ripens, as the garden writes it under "HARVEST_TIME" of "GARDEN" for the
// harvest notification. Header-only, for the notification provider, which reads it.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "contracts/minigames/garden/memento/DefaultPlantMemento.h"

namespace Game::MiniGames::Garden {

struct GardenNotificationData {
    engine::DateTime targetTime;  // UTC
    bool isWillNotificate = false;

    std::string ToJson(const engine::IClock& clock) const {
        nlohmann::ordered_json json;
        json["targetTime"] = Memento::DefaultPlantMemento::FormatDate(targetTime, clock.LocalOffsetMinutes());
        json["isWillNotificate"] = isWillNotificate;
        return json.dump();
    }

    // Throws std::invalid_argument for a text that is not such a record.
    static GardenNotificationData Parse(std::string_view text) {
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) throw std::invalid_argument("a harvest time is a JSON object");
        const auto time = json.find("targetTime");
        const auto flag = json.find("isWillNotificate");
        if (time == json.end() || !time->is_string()) throw std::invalid_argument("no text targetTime");
        if (flag == json.end() || !flag->is_boolean()) throw std::invalid_argument("no flag isWillNotificate");
        GardenNotificationData data;
        data.targetTime = Memento::DefaultPlantMemento::ParseDate(time->get<std::string>());
        data.isWillNotificate = flag->get<bool>();
        return data;
    }
};

}  // namespace Game::MiniGames::Garden
