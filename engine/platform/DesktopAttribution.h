/*
 * Declares an attribution provider that keeps its state in memory, apart from the device id, which
 * comes from the key-value store. The accessors beyond the interface expose what Init, Start and
 * LogEvent have recorded.
 */
#pragma once
// Records events locally; every install is organic unless the "attribution.campaign" setting names one
// ("attribution.mediaSource" and "attribution.campaignId" add those fields to a non-organic answer).
#include <memory>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/platform/IAttribution.h"

namespace engine {

class Settings;

class DesktopAttribution final : public IAttribution {
public:
    struct Event {
        std::string name;
        StringMap values;
    };
    // Changing this key would make existing installs look up their id under another name.
    static constexpr const char* DeviceIdKey = "@PLATFORM/attribution/deviceId";

    DesktopAttribution(const Settings& settings, std::shared_ptr<KeyValueStore> store);

    void Init(std::string devKey, std::string appId) override;
    void Start() override;
    void LogEvent(const std::string& name, const StringMap& values) override;
    std::string DeviceId() const override { return deviceId_; }

    bool IsInitialized() const { return initialized_; }
    bool IsStarted() const { return started_; }
    // Empty until Init supplies it.
    const std::string& AppId() const { return appId_; }
    // In call order; the reference shows later events too, but a new event may move the elements.
    const std::vector<Event>& Events() const { return events_; }
    // Has an effect only before the first successful Start, because the answer is not sent again.
    void SetCampaign(std::string campaign) { campaign_ = std::move(campaign); }

private:
    std::string deviceId_;
    std::string appId_;
    std::string campaign_;
    std::string mediaSource_;
    std::string campaignId_;
    std::vector<Event> events_;
    bool initialized_ = false;
    bool started_ = false;
};

}  // namespace engine
