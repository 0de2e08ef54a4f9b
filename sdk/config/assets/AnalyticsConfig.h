#pragma once
// The analytics key sets. Like the ads ids they come from the settings file or the environment, never
// from the program, and are never logged; empty keys run the game offline.
#include "engine/data/Settings.h"
#include "sdk/config/assets/AnalyticsKeys.h"

namespace Configs {

struct AnalyticsConfig {
    // Setting keys: "tirvelSdkToken" (the studio SDK token, the same for both key sets),
    // "analyticsAndroidAttributionAppId", "analyticsAndroidAttributionDevKey" and the same two with
    // "analyticsIos".
    static constexpr const char* kTirvelSdkTokenSetting = "tirvelSdkToken";
    static AnalyticsConfig FromSettings(const engine::Settings& settings);

    AnalyticsKeys AndroidAnalyticsKeys;
    AnalyticsKeys IOSAnalyticsKeys;
};

}  // namespace Configs
