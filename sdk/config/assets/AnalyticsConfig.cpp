/*
 * Builds the Android and iOS key sets from the settings, with one ReadKeys call for each platform.
 */
#include "sdk/config/assets/AnalyticsConfig.h"

#include <string>

namespace Configs {
namespace {

// The prefix is joined to a fixed ending: "analyticsIos" reads "analyticsIosAttributionAppId". A
// changed prefix or ending therefore looks up a different setting key.
AnalyticsKeys ReadKeys(const engine::Settings& settings, const std::string& prefix) {
    return AnalyticsKeys{
        // One studio SDK token serves every platform.
        .tirvelApiKey = settings.GetString(AnalyticsConfig::kTirvelSdkTokenSetting),
        .attributionAppId = settings.GetString(prefix + "AttributionAppId"),
        .attributionDevKey = settings.GetString(prefix + "AttributionDevKey"),
    };
}

}  // namespace

AnalyticsConfig AnalyticsConfig::FromSettings(const engine::Settings& settings) {
    return AnalyticsConfig{
        .AndroidAnalyticsKeys = ReadKeys(settings, "analyticsAndroid"),
        .IOSAnalyticsKeys = ReadKeys(settings, "analyticsIos"),
    };
}

}  // namespace Configs
