#pragma once
// The type tags of save packages, all in one table. Stored saves name their types with these texts, so a
// tag that has shipped never changes; a new type gets a new line. Owners of package items bind their type
// to its tag with SaveTypeName (and register polymorphic kinds in the saving type registry under it).
//
// Stored form of a package (see SaveJson.h):
//   container   {"$type": "SaveContainer<ITEM>", "Item": ...}
//   list, queue {"$type": "List<E>" / "Queue<E>", "$values": [...]}
//   map         {"$type": "Map<K,V>", "$values": {"name": ...}}   (enum keys by their names)
//   record      {"$type": "FoodRecord", ...fields}                  (a polymorphic one by its concrete kind)
//   scalars     JSON booleans, numbers (enums as numbers), texts; date-times as ISO 8601 text; null for
//               an empty reference
// The tags of scalars only appear inside composed tags, e.g. "Map<MiniGameType,Int>".
#include <string_view>

namespace Services::Saving::SaveTypeTags {

inline constexpr std::string_view TypeMember = "$type";
inline constexpr std::string_view ValuesMember = "$values";
inline constexpr std::string_view ItemMember = "Item";

// Generic shapes
inline constexpr std::string_view Container = "SaveContainer";
inline constexpr std::string_view List = "List";
inline constexpr std::string_view Queue = "Queue";
inline constexpr std::string_view Map = "Map";

// Scalars
inline constexpr std::string_view Bool = "Bool";
inline constexpr std::string_view Int = "Int";
inline constexpr std::string_view Long = "Long";
inline constexpr std::string_view Float = "Float";
inline constexpr std::string_view Double = "Double";
inline constexpr std::string_view String = "String";
inline constexpr std::string_view DateTime = "DateTime";

// Records and their bases. The old single save document used these too, so its migration relies on them.
inline constexpr std::string_view AbstractProperty = "AbstractProperty";
inline constexpr std::string_view IPropertyModifier = "IPropertyModifier";
inline constexpr std::string_view FoodRecord = "FoodRecord";
inline constexpr std::string_view SoapRecord = "SoapRecord";

// The pet's needs: the kinds under AbstractProperty and IPropertyModifier.
inline constexpr std::string_view MoodProperty = "MoodProperty";
inline constexpr std::string_view SatietyProperty = "SatietyProperty";
inline constexpr std::string_view CleaningProperty = "CleaningProperty";
inline constexpr std::string_view EnergyProperty = "EnergyProperty";
inline constexpr std::string_view WashingProperty = "WashingProperty";
inline constexpr std::string_view ContinuousMoodModifier = "ContinuousMoodModifier";
inline constexpr std::string_view ContinuousSatietyModifier = "ContinuousSatietyModifier";
inline constexpr std::string_view ContinuousCleaningModifier = "ContinuousCleaningModifier";
inline constexpr std::string_view ContinuousEnergyModifier = "ContinuousEnergyModifier";
inline constexpr std::string_view ContinuousWashingModifier = "ContinuousWashingModifier";

// Enumerations kept as map keys by their names: the game statistics' counters.
inline constexpr std::string_view MiniGameType = "MiniGameType";
inline constexpr std::string_view CustomizationType = "CustomizationType";

// The saved queue of rewards waiting to be presented: Queue<LevelRewardConfig>.
inline constexpr std::string_view LevelRewardConfig = "LevelRewardConfig";

}  // namespace Services::Saving::SaveTypeTags
