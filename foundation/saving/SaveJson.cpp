/*
 * Builds and checks the parts of the stored JSON that do not depend on an item's C++ type:
 * composed tags, date-time text, the tagged wrapper around a collection's values, and the errors.
 * The typed templates in the header call these functions and, for collections, catch what is
 * thrown and put the item or key in front of it. The finiteness check works differently: it walks
 * a finished JSON tree and builds its own path. No state is kept between calls; the local offset
 * comes from the clock passed in.
 */
#include "foundation/saving/SaveJson.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Services::Saving {

namespace {

constexpr std::int64_t kTicksPerMinute = engine::DateTime::TicksPerSecond * 60;

[[noreturn]] void ThrowBadDateTime(std::string_view text) {
    detail::ThrowSaveJson("\"" + std::string(text) + "\" is not a date-time");
}

// Exactly `count` digits at `at`.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Checking the length first keeps the indexing below inside the text, so a text cut short
    // fails the same way as one with a wrong character.
    if (at + count > text.size()) ThrowBadDateTime(text);
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') ThrowBadDateTime(text);
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void Expect(std::string_view text, std::size_t at, char c) {
    if (at >= text.size() || text[at] != c) ThrowBadDateTime(text);
}

}  // namespace

// Nesting comes from callers passing finished tags as arguments: "List" with "Int" gives
// "List<Int>", and "Map" with "String" and that result gives "Map<String,List<Int>>".
std::string ComposeTag(std::string_view kind, std::initializer_list<std::string_view> arguments) {
    std::string out(kind);
    out += '<';
    bool first = true;
    for (const auto argument : arguments) {
        if (!first) out += ',';
        out += argument;
        first = false;
    }
    out += '>';
    return out;
}

std::string WriteDateTimeText(const engine::DateTime& value, const engine::IClock& clock) {
    const auto fraction = value.ticks % engine::DateTime::TicksPerSecond;
    std::string out = fmt::format("{}T{:02}:{:02}:{:02}.{:07}", value.ToDateString(), value.Hour(),
                                  value.Minute(), value.Second(), fraction);
    switch (value.kind) {
        case engine::DateTimeKind::Utc:
            out += 'Z';
            break;
        case engine::DateTimeKind::Local: {
            const int offset = clock.LocalOffsetMinutes();
            // The sign is written apart from the digits because integer division would lose it
            // below one hour: -30 minutes has an hour part of 0 and must still read "-00:30".
            out += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                               std::abs(offset) % 60);
            break;
        }
        case engine::DateTimeKind::Unspecified:
            break;
    }
    return out;
}

engine::DateTime ReadDateTimeText(std::string_view text, const engine::IClock& clock) {
    const int year = Digits(text, 0, 4);
    Expect(text, 4, '-');
    const int month = Digits(text, 5, 2);
    Expect(text, 7, '-');
    const int day = Digits(text, 8, 2);
    Expect(text, 10, 'T');
    const int hour = Digits(text, 11, 2);
    Expect(text, 13, ':');
    const int minute = Digits(text, 14, 2);
    Expect(text, 16, ':');
    const int second = Digits(text, 17, 2);
    // Well-formed digits can still name no real date, such as month 13, so the result has to be
    // tested before use.
    auto date = engine::DateTime::FromParts(year, month, day, hour, minute, second);
    if (!date) ThrowBadDateTime(text);

    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::int64_t fraction = 0;
        std::size_t digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // An eighth digit is refused rather than rounded away, since a tick is the smallest
            // step a date can hold.
            if (digits == 7) ThrowBadDateTime(text);
            fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits == 0) ThrowBadDateTime(text);
        // Scales a short fraction up to ticks: ".5" is read as 5 with one digit and becomes
        // 5000000.
        for (; digits < 7; ++digits) fraction *= 10;
        date = date->AddTicks(fraction);
    }

    const std::string_view suffix = text.substr(at);
    if (suffix.empty()) return *date;
    if (suffix == "Z") return {date->ticks, engine::DateTimeKind::Utc};
    // Requiring exactly six characters also rejects anything trailing after the offset.
    if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-')) ThrowBadDateTime(text);
    const int offsetHours = Digits(text, at + 1, 2);
    Expect(text, at + 3, ':');
    const int offsetMinutes = Digits(text, at + 4, 2);
    if (offsetHours > 23 || offsetMinutes > 59) ThrowBadDateTime(text);
    // The offset is subtracted to reach UTC: 12:00 at +02:00 is 120 minutes ahead, so it becomes
    // 10:00 before the reader's own offset is applied.
    const std::int64_t offset = (suffix[0] == '-' ? -1 : 1) * (offsetHours * 60LL + offsetMinutes);
    const engine::DateTime utc{date->ticks - offset * kTicksPerMinute, engine::DateTimeKind::Utc};
    return utc.ToLocalTime(clock);
}

namespace detail {

void ThrowSaveJson(const std::string& message) {
    throw engine::JsonError(message);
}

void ThrowWrongKind(const nlohmann::json& json, std::string_view expected) {
    throw engine::JsonError(fmt::format("expected {}, found {}", expected, json.type_name()));
}

// Each enclosing collection calls this once while the error passes through it, so the outermost
// position ends up first in the message.
void ThrowInside(std::string_view where, const std::exception& error) {
    throw engine::JsonError(fmt::format("{}: {}", where, error.what()));
}

namespace {

// One path string serves the whole walk: each level appends its name and cuts it off again
// afterwards. For {"a":[1,NaN]} the error names "/a/1"; a bad number at the root has no path and
// is called "Item".
void CheckFinite(const nlohmann::json& json, std::string& path) {
    if (json.is_number_float()) {
        if (!std::isfinite(json.get<double>()))
            ThrowSaveJson(fmt::format("{}: a number that is not finite cannot be saved",
                                      path.empty() ? "Item" : path));
    } else if (json.is_object()) {
        for (const auto& [name, value] : json.items()) {
            const std::size_t size = path.size();
            path += "/" + name;
            CheckFinite(value, path);
            path.resize(size);
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::size_t size = path.size();
            path += "/" + std::to_string(i);
            CheckFinite(json[i], path);
            path.resize(size);
        }
    }
}

}  // namespace

void ThrowIfNotFinite(const nlohmann::json& json) {
    std::string path;
    CheckFinite(json, path);
}

nlohmann::json TaggedValues(const std::string& tag, nlohmann::json values) {
    nlohmann::json out = nlohmann::json::object();
    out[std::string(SaveTypeTags::TypeMember)] = tag;
    out[std::string(SaveTypeTags::ValuesMember)] = std::move(values);
    return out;
}

// The result refers into json, so it is valid only as long as the caller keeps that document alive
// and unchanged.
const nlohmann::json& TaggedValuesOf(const nlohmann::json& json, const std::string& tag, bool object) {
    if (!json.is_object()) ThrowWrongKind(json, "a \"" + tag + "\" collection");
    const auto found = json.find(SaveTypeTags::TypeMember);
    // The string test must come before get_ref, which would otherwise throw the library's own
    // exception type for a tag that is, say, a number.
    if (found == json.end() || !found->is_string() || found->get_ref<const std::string&>() != tag)
        ThrowSaveJson("expected a \"" + tag + "\" collection, found " +
                      (found == json.end() ? std::string("no tag") : found->dump()));
    const auto values = json.find(SaveTypeTags::ValuesMember);
    if (values == json.end() || (object ? !values->is_object() : !values->is_array()))
        ThrowSaveJson("collection \"" + tag + "\" has no " + (object ? "object" : "array") + " of values");
    return *values;
}

}  // namespace detail

}  // namespace Services::Saving
