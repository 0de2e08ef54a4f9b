#pragma once
namespace Configs::RemoteConfig::Data {

// How the customization screens order items.
enum class CustomizationOrderType : int { Available = 0, Premium = 1, Coins = 2, Ads = 3, Level = 4 };

}  // namespace Configs::RemoteConfig::Data
