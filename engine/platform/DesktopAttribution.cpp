/*
 * Answers the attribution question from settings read at construction instead of asking a service.
 * Init must come before Start, which sends the conversion data at most once; events are recorded
 * whether or not either has been called.
 */
#include "engine/platform/DesktopAttribution.h"

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/platform/PersistentId.h"

namespace engine {

DesktopAttribution::DesktopAttribution(const Settings& settings, std::shared_ptr<KeyValueStore> store)
    : deviceId_(PersistentId::GetOrCreate(store, DeviceIdKey)),
      campaign_(settings.GetString("attribution.campaign")),
      mediaSource_(settings.GetString("attribution.mediaSource")),
      campaignId_(settings.GetString("attribution.campaignId")) {}

void DesktopAttribution::Init(std::string devKey, std::string appId) {
    (void)devKey;  // a secret: not kept
    appId_ = std::move(appId);
    initialized_ = true;
}

void DesktopAttribution::Start() {
    // started_ stays false here, so Start can succeed after a later Init.
    if (!initialized_) {
        Log::Warning("attribution started before Init; no conversion data");
        OnConversionDataFailed.Invoke("not initialized");
        return;
    }
    if (started_) return;
    // Set before the listeners run, so one that calls Start again returns at once.
    started_ = true;
    StringMap data{{"at_status", campaign_.empty() ? "Organic" : "Non-organic"}};
    // Source and campaign id are left out of an organic answer even when their settings are filled
    // in.
    if (!campaign_.empty()) {
        data["campaign"] = campaign_;
        if (!mediaSource_.empty()) data["media_source"] = mediaSource_;
        if (!campaignId_.empty()) data["campaign_id"] = campaignId_;
    }
    OnConversionData.Invoke(data);
}

void DesktopAttribution::LogEvent(const std::string& name, const StringMap& values) {
    events_.push_back({name, values});
}

}  // namespace engine
