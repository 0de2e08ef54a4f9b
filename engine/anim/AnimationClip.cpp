/*
 * Builds keyframed clips in code or from JSON, maps an unwrapped playback time to a time within
 * the clip, and lists the events a stretch of playback passes. FromJson validates the data, then
 * goes through SetCurve, AddEvent and SetLength, so loaded clips obey the same rules as those
 * built in code. These three keep length_ above zero, which WrapTime and CollectEventsPassed need
 * when they divide by it. Both take the wrap mode from the caller and do not look at loop_.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/GraphJson.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

using nlohmann::json;
namespace gj = GraphJson;

// Bounds the loop over periods in CollectEventsPassed, which runs once per event, so a huge time
// step on a very short clip cannot stall a frame.
constexpr double kMaxPassesPerCall = 1000;

// Infinite tangents make each key hold its value until the next one instead of blending towards
// it.
AnimationCurve StepCurve(AnimationCurve curve) {
    std::vector<Keyframe> keys = curve.Keys();
    for (Keyframe& k : keys) k.inTangent = k.outTangent = Mathf::Infinity;
    curve.SetKeys(std::move(keys));
    return curve;
}

// Reads one key and reports through hasTangents whether the file gave slopes. Without them both
// tangents are 0 here, and ReadKeys fills them in once the neighbours are known.
Keyframe ReadKey(const json& j, const std::string& where, bool& hasTangents) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 4))
        gj::Fail(where, "expected [time, value] or [time, value, inTangent, outTangent]");
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) gj::Fail(where, "key members must be numbers");
        const double d = j[i].get<double>();
        // The limit lies just below the largest float, about 3.4e38, so the narrowing cast below
        // cannot overflow.
        if (!std::isfinite(d) || std::abs(d) > 3.0e38) gj::Fail(where, "key number out of range");
        v[i] = static_cast<float>(d);
    }
    if (v[0] < 0) gj::Fail(where, "key time must not be negative");
    hasTangents = j.size() == 4;
    return Keyframe(v[0], v[1], v[2], v[3]);
}

// Keys written as [time, value] get the slopes of the straight lines to their neighbours.
AnimationCurve ReadKeys(const json& j, const std::string& where) {
    gj::ExpectArray(j, where);
    if (j.empty()) gj::Fail(where, "a curve needs at least one key");
    std::vector<std::pair<Keyframe, bool>> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        bool tangents = false;
        Keyframe k = ReadKey(j[i], where + "[" + std::to_string(i) + "]", tangents);
        keys.emplace_back(k, tangents);
    }
    // Keys may come in any order in the file, but the slopes below need neighbours in time.
    // Sorting also puts equal times side by side, so comparing adjacent keys finds every
    // duplicate; a duplicate would make slope divide by zero.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first.time < b.first.time; });
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].first.time == keys[i - 1].first.time)
            gj::Fail(where, fmt::format("two keys at time {}", keys[i].first.time));
    auto slope = [&](size_t i, size_t k) {
        return (keys[k].first.value - keys[i].first.value) / (keys[k].first.time - keys[i].first.time);
    };
    std::vector<Keyframe> out;
    // An end key has one neighbour and uses that slope on both sides. Keys (0, 0), (1, 2), (3, 2)
    // give slopes 2 and 0: the first key gets 2 and 2, the middle one 2 in and 0 out, the last 0
    // and 0. Keys with their own tangents keep them, and a lone key keeps zeros.
    for (size_t i = 0; i < keys.size(); ++i) {
        Keyframe k = keys[i].first;
        if (!keys[i].second && keys.size() > 1) {
            const float before = i > 0 ? slope(i - 1, i) : slope(i, i + 1);
            const float after = i + 1 < keys.size() ? slope(i, i + 1) : slope(i - 1, i);
            k.inTangent = before;
            k.outTangent = after;
        }
        out.push_back(k);
    }
    return AnimationCurve(std::move(out));
}

}  // namespace

// Zero or a negative value drops the explicit length and goes back to the one derived from keys
// and events.
void AnimationClip::SetLength(float seconds) {
    explicitLength_ = seconds > 0;
    if (explicitLength_)
        length_ = seconds;
    else
        UpdateLength();
}

// Takes each curve's last key as its latest. Runs after every change to curves or events, but an
// explicit length stays as it was set, even when keys or events lie beyond it.
void AnimationClip::UpdateLength() {
    if (explicitLength_) return;
    float end = 0;
    for (const Curve& c : curves_)
        if (!c.curve.Keys().empty()) end = std::max(end, c.curve.Keys().back().time);
    for (const AnimationEvent& e : events_) end = std::max(end, e.time);
    length_ = end > 0 ? end : 1.0f;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    if (property.kind == AnimatedProperty::Kind::Active) curve = StepCurve(std::move(curve));
    auto it = std::find_if(curves_.begin(), curves_.end(),
                           [&](const Curve& c) { return c.path == path && c.property == property; });
    if (it != curves_.end())
        it->curve = std::move(curve);
    else
        curves_.push_back({std::move(path), std::move(property), std::move(curve)});
    UpdateLength();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places the event after those of equal time, so simultaneous events stay in the
    // order they were added. The insertion can move the stored events, which invalidates pointers
    // that CollectEventsPassed handed out earlier.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    UpdateLength();
}

float AnimationClip::WrapTime(double time, WrapMode wrap) const {
    const double length = length_;
    switch (wrap) {
        case WrapMode::Clamp:
            return static_cast<float>(std::clamp(time, 0.0, length));
        // Gives a time from 0 up to the length, where the end itself wraps to 0. fmod keeps the
        // sign of its first argument, hence the shift for negative times: with length 2, 5 gives 1
        // and -0.5 gives 1.5.
        case WrapMode::Loop: {
            double r = std::fmod(time, length);
            if (r < 0) r += length;
            return static_cast<float>(r);
        }
        // A full cycle is there and back, twice the length; its second half is mirrored. With
        // length 2, time 3 gives 1 on the way back and time 5 gives 1 on the way out again.
        case WrapMode::PingPong: {
            double r = std::fmod(time, 2 * length);
            if (r < 0) r += 2 * length;
            return static_cast<float>(r <= length ? r : 2 * length - r);
        }
    }
    return 0.0f;
}

// Successive calls should pass the previous b as the next a: (0, 0.5] and (0.5, 1] share no time,
// so an event at 0.5 fires once. Passing includeStart again on a later call would repeat an event
// at the seam. The pointers appended to out refer to events_ and last until the next AddEvent or
// the end of the clip.
void AnimationClip::CollectEventsPassed(double a, double b, WrapMode wrap, bool includeStart,
                                        std::vector<const AnimationEvent*>& out) const {
    if (events_.empty() || (a == b && !includeStart)) return;
    const bool forward = b >= a;
    const double lo = std::min(a, b), hi = std::max(a, b), length = length_;
    // Forwards the window is (a, b]; backwards [b, a). includeStart adds a itself.
    auto inWindow = [&](double t) {
        if (includeStart && t == a) return true;
        return forward ? (t > lo && t <= hi) : (t >= lo && t < hi);
    };
    std::vector<std::pair<double, const AnimationEvent*>> passes;
    for (const AnimationEvent& e : events_) {
        // An explicit length can be shorter than an event's time; such an event counts as lying at
        // the end of the clip.
        const double et = std::clamp(static_cast<double>(e.time), 0.0, length);
        if (wrap == WrapMode::Clamp) {
            if (inWindow(et)) passes.emplace_back(et, &e);
            continue;
        }
        // Periods of length L (half periods for ping-pong) that the window touches.
        const double kLast = std::floor(hi / length) + 1;
        // Starts one period early because an event at the clip's end falls on the start of the
        // next period. With length 1, playing back from 2.5 to 2 must meet the end event of period
        // 1, at time 2. Surplus periods are dropped by inWindow.
        const double kFirst = std::max({0.0, std::floor(lo / length) - 1, kLast - kMaxPassesPerCall});
        for (double k = kFirst; k <= kLast; ++k) {
            double t = k * length + et;
            if (wrap == WrapMode::PingPong) {
                // Odd half periods run backwards. With length 1, an event at 0.25 is met at 0.25,
                // 1.75, 2.25 and 3.75. One at 1 is kept in half period 0 and skipped in 1; one at
                // 0 is kept in half periods 0 and 1 and skipped in 2.
                const bool back = std::fmod(k, 2.0) != 0;
                // The turning points belong to one half period only, so they fire once.
                if ((back && et == length) || (!back && k > 0 && et == 0)) continue;
                if (back) t = k * length + (length - et);
            }
            if (inWindow(t)) passes.emplace_back(t, &e);
        }
    }
    // Passes were gathered event by event, so several loops must be merged by time. The stable
    // sort keeps simultaneous events in their stored order, in both directions.
    std::stable_sort(passes.begin(), passes.end(),
                     [forward](auto& x, auto& y) { return forward ? x.first < y.first : x.first > y.first; });
    for (auto& [t, e] : passes) out.push_back(e);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& j, const std::string& where,
                                                       std::string fallbackName) {
    gj::ExpectObject(j, where);
    gj::AllowMembers(j, {"name", "length", "loop", "curves", "events"}, where);
    auto clip = std::make_shared<AnimationClip>(gj::String(j, "name", where, std::move(fallbackName)));
    if (clip->name_.empty()) gj::Fail(where, "a clip needs a name");
    clip->loop_ = gj::Bool(j, "loop", where, false);

    if (gj::Has(j, "curves")) {
        const json& curves = j["curves"];
        gj::ExpectArray(curves, where + ".curves");
        for (size_t i = 0; i < curves.size(); ++i) {
            const std::string at = gj::Item(where, "curves", i);
            const json& c = curves[i];
            gj::ExpectObject(c, at);
            gj::AllowMembers(c, {"path", "property", "keys"}, at);
            std::string path = gj::String(c, "path", at, "");
            const std::string text = gj::String(c, "property", at);
            auto property = AnimatedProperty::Parse(text);
            if (!property) gj::Fail(at, "unknown property \"" + text + "\"");
            if (!gj::Has(c, "keys")) gj::Fail(at, "missing \"keys\"");
            AnimationCurve curve = ReadKeys(c["keys"], at + ".keys");
            // SetCurve would silently replace the earlier curve, so a duplicate in the file has to
            // be caught before the call.
            for (const Curve& existing : clip->curves_)
                if (existing.path == path && existing.property == *property)
                    gj::Fail(at, "a second curve for \"" + text + "\" at path \"" + path + "\"");
            clip->SetCurve(std::move(path), std::move(*property), std::move(curve));
        }
    }
    if (gj::Has(j, "events")) {
        const json& events = j["events"];
        gj::ExpectArray(events, where + ".events");
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string at = gj::Item(where, "events", i);
            const json& e = events[i];
            gj::ExpectObject(e, at);
            gj::AllowMembers(e, {"time", "function", "string", "float", "int"}, at);
            AnimationEvent ev;
            ev.time = gj::Number(e, "time", at);
            ev.functionName = gj::String(e, "function", at);
            if (ev.functionName.empty()) gj::Fail(at, "an event needs a function name");
            ev.stringParameter = gj::String(e, "string", at, "");
            ev.floatParameter = gj::Number(e, "float", at, 0.0f);
            ev.intParameter = gj::Integer(e, "int", at, 0);
            if (ev.time < 0) gj::Fail(at, "event time must not be negative");
            clip->AddEvent(std::move(ev));
        }
    }
    // Comes after the events so that all of them can be checked against it. Keys may lie past this
    // length; playback then does not reach them. Without the member, the derived length already
    // covers every event.
    if (gj::Has(j, "length")) {
        const float length = gj::Number(j, "length", where);
        if (!(length > 0)) gj::Fail(where + ".length", "must be greater than 0");
        clip->SetLength(length);
        for (const AnimationEvent& e : clip->events_)
            if (e.time > length)
                gj::Fail(where, fmt::format("event \"{}\" at {} s lies past the clip's length {} s",
                                            e.functionName, e.time, length));
    }
    return clip;
}

}  // namespace engine
