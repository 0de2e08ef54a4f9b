#include "engine/platform/DesktopAttribution.h"

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/platform/PersistentId.h"

namespace engine {

DesktopAttribution::DesktopAttribution(const Settings& settings, std::shared_ptr<KeyValueStore> store)
    : deviceId_(PersistentId::GetOrCreate(store, DeviceIdKey)),
      campaign_(settings.GetString("attribution.campaign")) {}

void DesktopAttribution::Init(std::string devKey, std::string appId) {
    (void)devKey;  // a secret: not kept
    appId_ = std::move(appId);
    initialized_ = true;
}

void DesktopAttribution::Start() {
    if (!initialized_) {
        Log::Warning("attribution started before Init; no conversion data");
        OnConversionDataFailed.Invoke("not initialized");
        return;
    }
    if (started_) return;
    started_ = true;
    const StringMap data = campaign_.empty() ? StringMap{{"status", "Organic"}}
                                             : StringMap{{"status", "Non-organic"}, {"campaign", campaign_}};
    OnConversionData.Invoke(data);
}

void DesktopAttribution::LogEvent(const std::string& name, const StringMap& values) {
    events_.push_back({name, values});
}

}  // namespace engine
