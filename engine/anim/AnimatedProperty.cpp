/*
 * Converts between the property text of a curve and an AnimatedProperty. Parse tries the exact
 * word "active", then the transform prefixes, then the blend shape and material forms, and gives
 * nullopt for anything else. ToString builds the same text back, so a value that came from Parse
 * survives the round trip; AnimationBindings uses it to quote curves in its warnings.
 */
#include "engine/anim/AnimatedProperty.h"

#include <array>

namespace engine {
namespace {

struct Prefix {
    std::string_view text;
    AnimatedProperty::Kind kind;
    std::string_view channels;
};

// A letter's position in the channels string becomes the channel number, so "localRotation.w"
// parses to channel 3.
constexpr std::array<Prefix, 4> kTransformPrefixes = {{
    {"localPosition.", AnimatedProperty::Kind::LocalPosition, "xyz"},
    {"localEulerAngles.", AnimatedProperty::Kind::LocalEulerAngles, "xyz"},
    {"localRotation.", AnimatedProperty::Kind::LocalRotation, "xyzw"},
    {"localScale.", AnimatedProperty::Kind::LocalScale, "xyz"},
}};

// Takes exactly one letter out of the allowed set: "localPosition.w" fails because "w" is not in
// "xyz", and "localPosition.xy" fails on its length.
std::optional<int> Channel(std::string_view rest, std::string_view channels) {
    if (rest.size() != 1) return std::nullopt;
    const size_t i = channels.find(rest[0]);
    if (i == std::string_view::npos) return std::nullopt;
    return static_cast<int>(i);
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Parse(std::string_view text) {
    if (text == "active") return AnimatedProperty{Kind::Active, 0, {}};
    for (const Prefix& p : kTransformPrefixes) {
        if (!text.starts_with(p.text)) continue;
        auto channel = Channel(text.substr(p.text.size()), p.channels);
        if (!channel) return std::nullopt;
        return AnimatedProperty{p.kind, *channel, {}};
    }
    constexpr std::string_view kBlend = "blendShape.";
    if (text.starts_with(kBlend)) {
        // The whole remainder is the name, dots included. Whether the mesh has such a shape is
        // only checked when the bindings are resolved.
        std::string_view name = text.substr(kBlend.size());
        if (name.empty()) return std::nullopt;
        return AnimatedProperty{Kind::BlendShape, 0, std::string(name)};
    }
    constexpr std::string_view kMaterial = "material.";
    if (text.starts_with(kMaterial)) {
        std::string_view name = text.substr(kMaterial.size());
        // "_Color.r" is a channel of a colour; a property name itself never holds a dot.
        const size_t dot = name.find('.');
        if (dot == std::string_view::npos) {
            if (name.empty()) return std::nullopt;
            return AnimatedProperty{Kind::MaterialFloat, 0, std::string(name)};
        }
        // "_Color.r" gives the name "_Color" and channel 0. "_Color.r.g" fails because the
        // remainder "r.g" is two letters too long for a channel, and ".r" fails because its name
        // is empty.
        auto channel = Channel(name.substr(dot + 1), "rgba");
        if (!channel || dot == 0) return std::nullopt;
        return AnimatedProperty{Kind::MaterialColor, *channel, std::string(name.substr(0, dot))};
    }
    return std::nullopt;
}

// The channel indexes a four-letter string directly, so it has to stay within 0 to 3, as Parse
// leaves it.
std::string AnimatedProperty::ToString() const {
    static constexpr std::string_view kXyzw = "xyzw", kRgba = "rgba";
    switch (kind) {
        case Kind::LocalPosition:
            return std::string("localPosition.") + kXyzw[channel];
        case Kind::LocalEulerAngles:
            return std::string("localEulerAngles.") + kXyzw[channel];
        case Kind::LocalRotation:
            return std::string("localRotation.") + kXyzw[channel];
        case Kind::LocalScale:
            return std::string("localScale.") + kXyzw[channel];
        case Kind::BlendShape:
            return "blendShape." + name;
        case Kind::MaterialFloat:
            return "material." + name;
        case Kind::MaterialColor:
            return "material." + name + "." + kRgba[channel];
        case Kind::Active:
            return "active";
    }
    return {};
}

}  // namespace engine
