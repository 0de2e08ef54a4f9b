#pragma once
// The pet's needs, written as their numbers in every stored and remote record. The home scene's context
// types use a different order.
namespace Configs::RemoteConfig::Data::Properties {

enum class PropertyType : int { Mood = 0, Satiety = 1, Hygiene = 2, Energy = 3, Cleaning = 4, Washing = 5 };

}  // namespace Configs::RemoteConfig::Data::Properties
