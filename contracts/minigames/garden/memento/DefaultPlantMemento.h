/*
 * Turns a pot's state into JSON text and back. ToJson writes the members and passes both dates
 * through FormatDate; Parse checks the members through Member and Flag and reads the dates with
 * ParseDate. FormatDate adds the offset that ParseDate takes off again, so the stored moment does
 * not depend on the offset it was written with. Parse gives either a whole record or an exception,
 * never a half-filled one.
 */
#pragma once
// A pot's record in its stored JSON form. Read outside the garden scene too (the garden tab's badge), so
// header-only. The dates are ISO 8601 texts with the local offset; they are kept as UTC.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "contracts/minigames/garden/memento/IPlantMemento.h"

namespace Game::MiniGames::Garden::Memento {

class DefaultPlantMemento final : public IPlantMemento {
public:
    // Public, so the code that builds a record fills it directly; GetState hands out a copy.
    PlantMementoState state;

    PlantMementoState GetState() const override { return state; }

    // The record of a pot without one: empty, both dates now.
    static DefaultPlantMemento Empty(engine::DateTime nowUtc) {
        // Only the dates are set here: the plant state and both flags keep the defaults of
        // PlantMementoState.
        DefaultPlantMemento memento;
        memento.state.stateStartDate = nowUtc;
        memento.state.stateEndDate = nowUtc;
        return memento;
    }

    // The members in their stored order, the dates in the local offset in force.
    std::string ToJson(const engine::IClock& clock) const {
        // ordered_json keeps the order of insertion; plain nlohmann::json would sort the keys by
        // name.
        nlohmann::ordered_json json;
        // The enum value is the index into the name table, so the table must follow the order of
        // the enum.
        json["plantState"] = std::string(PlantStateTypeNames[static_cast<std::size_t>(state.plantState)]);
        // The offset is the clock's present one, even for a date on the other side of a clock
        // change; the moment stays right because the offset is written with it.
        json["stateStartDate"] = FormatDate(state.stateStartDate, clock.LocalOffsetMinutes());
        json["stateEndDate"] = FormatDate(state.stateEndDate, clock.LocalOffsetMinutes());
        json["isFertilizerApplied"] = state.isFertilizerApplied;
        json["startedGrowth"] = state.startedGrowth;
        return json.dump();
    }

    // "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm": the UTC moment shown at the given offset from UTC.
    static std::string FormatDate(engine::DateTime utc, int offsetMinutes) {
        const engine::DateTime local = utc.AddTicks(std::int64_t{offsetMinutes} * 60 * engine::DateTime::TicksPerSecond);
        const auto fraction = static_cast<long long>(local.ticks % engine::DateTime::TicksPerSecond);
        // The sign is printed apart from the digits, since -30 / 60 is 0 and would lose it: -30
        // gives "-00:30", -210 gives "-03:30".
        const int offset = std::abs(offsetMinutes);
        char text[48];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", local.Year(),
                      local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second(), fraction,
                      offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
        return text;
    }

    // Throws std::invalid_argument for a text that is not a plant record.
    static DefaultPlantMemento Parse(std::string_view text) {
        // With exceptions off, malformed text gives a discarded value, which is no object, so the
        // next check refuses it too.
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) throw std::invalid_argument("a plant record is a JSON object");
        DefaultPlantMemento memento;
        const auto type = PlantStateTypeFromName(Member(json, "plantState").get<std::string>());
        // Member has already found the key; operator[] on a const object must not be given a
        // missing one.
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
        // The shared read position: number and expect move it forward, so their calls must stay in
        // the order of the text.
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
            // Each digit is worth a tenth of the one before: ".25" adds two tenths and five
            // hundredths of a second, in ticks. A point without digits and an eighth digit are
            // both refused.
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
            // Z means offset zero, which offsetMinutes already holds.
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
        // Until here only digits were checked; whether they form a real date is left to FromParts.
        const auto date = engine::DateTime::FromParts(year, month, day, hour, minute, second, 0,
                                                      engine::DateTimeKind::Utc);
        if (!date) fail();
        // The text shows local time, so the offset is subtracted: 00:30 at +02:00 is 22:30 UTC of
        // the day before.
        return date->AddTicks(fraction - offsetMinutes * 60 * engine::DateTime::TicksPerSecond);
    }

private:
    // The result refers into json, which must outlive it.
    static const nlohmann::json& Member(const nlohmann::json& json, const char* name) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_string()) throw std::invalid_argument(std::string("no text ") + name);
        return *it;
    }
    // Strict about type: a number such as 1 or the text "true" is refused.
    static bool Flag(const nlohmann::json& json, const char* name) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_boolean()) throw std::invalid_argument(std::string("no flag ") + name);
        return it->get<bool>();
    }
};

}  // namespace Game::MiniGames::Garden::Memento
