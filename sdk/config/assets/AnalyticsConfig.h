#pragma once
// The analytics key sets. Like the ads ids they come from the settings file or the environment, never
// from the program, and are never logged; empty keys run the game offline.
#include "engine/data/Settings.h"
#include "sdk/config/assets/AnalyticsKeys.h"

namespace Configs {

struct AnalyticsConfig {
    // Setting keys: "analyticsAndroidTirvelApiKey", "analyticsAndroidAttributionAppId",
    // "analyticsAndroidAttributionDevKey" and the same three with "analyticsIos".
    static AnalyticsConfig FromSettings(const engine::Settings& settings);

    AnalyticsKeys AndroidAnalyticsKeys;
    AnalyticsKeys IOSAnalyticsKeys;
};

}  // namespace Configs
