#pragma once
// A pot's record in its stored JSON form. Read outside the garden scene too (the garden tab's badge), so
// header-only. The dates are ISO 8601 texts with the local offset; they are kept as UTC.
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "contracts/minigames/garden/memento/IPlantMemento.h"

namespace Game::MiniGames::Garden::Memento {

class DefaultPlantMemento final : public IPlantMemento {
public:
    PlantMementoState state;

    PlantMementoState GetState() const override { return state; }

    // Throws std::invalid_argument for a text that is not a plant record.
    static DefaultPlantMemento Parse(std::string_view text) {
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) throw std::invalid_argument("a plant record is a JSON object");
        DefaultPlantMemento memento;
        const auto type = PlantStateTypeFromName(Member(json, "plantState").get<std::string>());
        if (!type) throw std::invalid_argument("unknown plant state " + json["plantState"].dump());
        memento.state.plantState = *type;
        memento.state.stateStartDate = ParseDate(Member(json, "stateStartDate").get<std::string>());
        memento.state.stateEndDate = ParseDate(Member(json, "stateEndDate").get<std::string>());
        memento.state.isFertilizerApplied = Flag(json, "isFertilizerApplied");
        memento.state.startedGrowth = Flag(json, "startedGrowth");
        return memento;
    }

    // "yyyy-MM-ddTHH:mm:ss[.fffffff](Z|+hh:mm|-hh:mm)" to UTC; no offset reads as UTC.
    static engine::DateTime ParseDate(std::string_view text) {
        auto fail = [&] { throw std::invalid_argument("not an ISO 8601 date-time: " + std::string(text)); };
        std::size_t at = 0;
        auto number = [&](std::size_t digits) {
            if (at + digits > text.size()) fail();
            int value = 0;
            for (std::size_t i = 0; i < digits; ++i) {
                const char c = text[at + i];
                if (!std::isdigit(static_cast<unsigned char>(c))) fail();
                value = value * 10 + (c - '0');
            }
            at += digits;
            return value;
        };
        auto expect = [&](char c) {
            if (at >= text.size() || text[at] != c) fail();
            ++at;
        };
        const int year = number(4);
        expect('-');
        const int month = number(2);
        expect('-');
        const int day = number(2);
        expect('T');
        const int hour = number(2);
        expect(':');
        const int minute = number(2);
        expect(':');
        const int second = number(2);
        std::int64_t fraction = 0;
        if (at < text.size() && text[at] == '.') {
            ++at;
            std::int64_t scale = engine::DateTime::TicksPerSecond;
            std::size_t digits = 0;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
                scale /= 10;
                fraction += (text[at] - '0') * scale;
                ++at;
                if (++digits > 7) fail();
            }
            if (digits == 0) fail();
        }
        int offsetMinutes = 0;
        if (at < text.size()) {
            const char sign = text[at++];
            if (sign == 'Z') {
            } else if (sign == '+' || sign == '-') {
                const int h = number(2);
                expect(':');
                const int m = number(2);
                offsetMinutes = (sign == '-' ? -1 : 1) * (h * 60 + m);
            } else {
                fail();
            }
        }
        if (at != text.size()) fail();
        const auto date = engine::DateTime::FromParts(year, month, day, hour, minute, second, 0,
                                                      engine::DateTimeKind::Utc);
        if (!date) fail();
        return date->AddTicks(fraction - offsetMinutes * 60 * engine::DateTime::TicksPerSecond);
    }

private:
    static const nlohmann::json& Member(const nlohmann::json& json, const char* name) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_string()) throw std::invalid_argument(std::string("no text ") + name);
        return *it;
    }
    static bool Flag(const nlohmann::json& json, const char* name) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_boolean()) throw std::invalid_argument(std::string("no flag ") + name);
        return it->get<bool>();
    }
};

}  // namespace Game::MiniGames::Garden::Memento
