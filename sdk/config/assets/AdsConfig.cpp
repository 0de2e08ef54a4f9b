/*
 * Fills an AdsConfig from settings: the mediation key under its full name, and four unit ids for
 * each of the two platforms.
 */
#include "sdk/config/assets/AdsConfig.h"

namespace Configs {
namespace {

// Setting names are prefix plus suffix, so "adsIos" reads its banner from "adsIosBannerId".
AdsUnitsIds ReadUnits(const engine::Settings& settings, const std::string& prefix) {
    return AdsUnitsIds{
        .rewardedId = settings.GetString(prefix + "RewardedId"),
        .interstitialId = settings.GetString(prefix + "InterstitialId"),
        .bannerId = settings.GetString(prefix + "BannerId"),
        .appOpenId = settings.GetString(prefix + "AppOpenId"),
    };
}

}  // namespace

AdsConfig AdsConfig::FromSettings(const engine::Settings& settings) {
    return AdsConfig{
        .MediationSdkKey = settings.GetString("adsMediationSdkKey"),
        .AndroidUnitsIds = ReadUnits(settings, "adsAndroid"),
        .IOSUnitsIds = ReadUnits(settings, "adsIos"),
    };
}

}  // namespace Configs
