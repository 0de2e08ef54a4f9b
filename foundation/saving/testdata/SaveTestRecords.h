/*
 * Supplies sample records with all that the saving code needs to store them: JSON conversions,
 * registered names for derived kinds, and type tags. Derived kinds are found at run time through
 * the registry that RegisterKinds fills, while the tags of bases, plain records and the enum come
 * from template specialisations at compile time.
 */
#pragma once
// Stand-ins for the records that later subsystems keep in packages: two polymorphic families, two plain
// records and an enum, named with the tags their real counterparts use where those are fixed.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/TypeRegistry.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveTypeTags.h"

namespace SaveTest {

// The virtual destructor makes the type polymorphic, so tests can tell the derived kinds apart
// with dynamic_cast.
struct Need {
    virtual ~Need() = default;
    float level = 0;
};
struct MoodNeed : Need {
    float sadness = 0;
};
struct SatietyNeed : Need {
    int meals = 0;
};
// Has JSON conversions but is left out of RegisterKinds, so the registry has no name for it.
struct UnregisteredNeed : Need {};

struct Modifier {
    virtual ~Modifier() = default;
};
struct DrainModifier : Modifier {
    float perSecond = 0;
};

struct FoodItem {
    std::string id;
    int count = 0;
    friend bool operator==(const FoodItem&, const FoodItem&) = default;
};
struct SoapItem {
    std::string id;
    int uses = 0;
    friend bool operator==(const SoapItem&, const SoapItem&) = default;
};

// The numbers leave a gap, so Snake has value 3 but position 1 in the name table; the two cannot
// be mixed up unnoticed.
enum class GameKind { Plank = 0, Snake = 3 };

// The base has no conversions of its own, so each derived kind also writes and reads the inherited
// level.
inline void to_json(nlohmann::json& j, const MoodNeed& n) {
    j = {{"level", n.level}, {"sadness", n.sadness}};
}
inline void from_json(const nlohmann::json& j, MoodNeed& n) {
    // A missing member falls back to the default given here, but a member of an incompatible type
    // makes the JSON library throw.
    n.level = j.value("level", 0.0f);
    n.sadness = j.value("sadness", 0.0f);
}
inline void to_json(nlohmann::json& j, const SatietyNeed& n) {
    j = {{"level", n.level}, {"meals", n.meals}};
}
inline void from_json(const nlohmann::json& j, SatietyNeed& n) {
    n.level = j.value("level", 0.0f);
    n.meals = j.value("meals", 0);
}
inline void to_json(nlohmann::json& j, const UnregisteredNeed& n) {
    j = {{"level", n.level}};
}
// Reads nothing, so level keeps the value it had.
inline void from_json(const nlohmann::json&, UnregisteredNeed&) {}
inline void to_json(nlohmann::json& j, const DrainModifier& m) {
    j = {{"perSecond", m.perSecond}};
}
inline void from_json(const nlohmann::json& j, DrainModifier& m) {
    m.perSecond = j.value("perSecond", 0.0f);
}
// The equality operators of the plain records let tests compare whole lists after a round trip.
inline void to_json(nlohmann::json& j, const FoodItem& f) {
    j = {{"id", f.id}, {"count", f.count}};
}
inline void from_json(const nlohmann::json& j, FoodItem& f) {
    f.id = j.value("id", "");
    f.count = j.value("count", 0);
}
inline void to_json(nlohmann::json& j, const SoapItem& s) {
    j = {{"id", s.id}, {"uses", s.uses}};
}
inline void from_json(const nlohmann::json& j, SoapItem& s) {
    s.id = j.value("id", "");
    s.uses = j.value("uses", 0);
}

// Each kind is registered together with its base, under the name that identifies it in stored
// data. Changing a name here makes data stored under the old one unreadable as that kind.
inline void RegisterKinds(engine::TypeRegistry& types) {
    types.Register<MoodNeed, Need>("MoodProperty");
    types.Register<SatietyNeed, Need>("SatietyProperty");
    types.Register<DrainModifier, Modifier>("DrainModifier");
}

}  // namespace SaveTest

namespace Services::Saving {

// This tag and the three below are the element tags in the migration's table, so lists moved from
// an old save match the types the tests ask for.
template <>
struct SaveTypeName<SaveTest::Need> {
    static constexpr std::string_view value = SaveTypeTags::AbstractProperty;
};
template <>
struct SaveTypeName<SaveTest::Modifier> {
    static constexpr std::string_view value = SaveTypeTags::IPropertyModifier;
};
template <>
struct SaveTypeName<SaveTest::FoodItem> {
    static constexpr std::string_view value = SaveTypeTags::FoodRecord;
};
template <>
struct SaveTypeName<SaveTest::SoapItem> {
    static constexpr std::string_view value = SaveTypeTags::SoapRecord;
};
template <>
struct SaveTypeName<SaveTest::GameKind> {
    static constexpr std::string_view value = "MiniGameType";
};
template <>
struct SaveEnumNames<SaveTest::GameKind> {
    // The array size is part of the type and must grow with the enum.
    static constexpr std::array<std::pair<SaveTest::GameKind, std::string_view>, 2> value = {{
        {SaveTest::GameKind::Plank, "Plank"},
        {SaveTest::GameKind::Snake, "Snake"},
    }};
};

}  // namespace Services::Saving
