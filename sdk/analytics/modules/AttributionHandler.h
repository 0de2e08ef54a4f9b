#pragma once
// Receives the attribution SDK's callbacks on the persistent "AttributionObject". Until the SDK answers,
// the attribution is the single pair "at_status" = "NotFetchedByTimeout"; an answer replaces it and is
// cached under "AT_ATTRIBUTION_CACHE"; a failure falls back to that cache of an earlier run.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace engine {
class KeyValueStore;
}

namespace TirvelSdk::Analytics {

class AttributionHandler final : public engine::Component {
public:
    static constexpr const char* kAttributionCache = "AT_ATTRIBUTION_CACHE";
    static constexpr const char* kObjectName = "AttributionObject";

    explicit AttributionHandler(std::weak_ptr<engine::KeyValueStore> store);

    void Awake() override;

    // Waits, polling every 100 ms of real time, until the SDK answered or `timeout` seconds of game time
    // have passed; then the attribution as it is.
    engine::Task<nlohmann::ordered_json> GetAttribution(float timeout);
    void OnAttributionSuccess(const std::string& attr);
    void OnAttributionError(const std::string& error);

    void onConversionDataSuccess(const std::string& conversionData) { OnAttributionSuccess(conversionData); }
    void onAppOpenAttribution(const std::string& attributionData) { OnAttributionSuccess(attributionData); }
    void onConversionDataFail(const std::string& error) { OnAttributionError(error); }
    void onAppOpenAttributionFailure(const std::string& error) { OnAttributionError(error); }

    bool IsFetched() const { return _data->_fetched; }

private:
    // Shared with a waiting GetAttribution, which may outlive the component.
    struct Data {
        bool _fetched = false;
        nlohmann::ordered_json _attribution = {{"at_status", "NotFetchedByTimeout"}};
    };

    std::weak_ptr<engine::KeyValueStore> store_;
    std::shared_ptr<Data> _data = std::make_shared<Data>();
};

}  // namespace TirvelSdk::Analytics
