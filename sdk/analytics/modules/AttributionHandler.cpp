#include "sdk/analytics/modules/AttributionHandler.h"

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"

namespace TirvelSdk::Analytics {
namespace {

engine::Task<nlohmann::ordered_json> Wait(std::shared_ptr<const bool> fetched,
                                          std::shared_ptr<const nlohmann::ordered_json> attribution, float timeout) {
    const double start = engine::Time::TimeSinceStart();
    double elapsed = 0;
    while (!*fetched && elapsed <= timeout) {
        elapsed = engine::Time::TimeSinceStart() - start;
        co_await engine::DelayMs(100, engine::DelayType::Realtime);
    }
    co_return *attribution;
}

}  // namespace

AttributionHandler::AttributionHandler(std::weak_ptr<engine::KeyValueStore> store) : store_(std::move(store)) {}

void AttributionHandler::Awake() {
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

engine::Task<nlohmann::ordered_json> AttributionHandler::GetAttribution(float timeout) {
    std::shared_ptr<const Data> data = _data;
    return Wait(std::shared_ptr<const bool>(data, &data->_fetched),
                std::shared_ptr<const nlohmann::ordered_json>(data, &data->_attribution), timeout);
}

void AttributionHandler::OnAttributionSuccess(const std::string& attr) {
    auto parsed = engine::Json::TryParseOrdered(attr);
    if (!parsed || !parsed->is_object()) {
        OnAttributionError("the conversion data is not a JSON object");
        return;
    }
    _data->_attribution = std::move(*parsed);
    if (auto store = store_.lock()) store->SetString(kAttributionCache, _data->_attribution.dump());
    _data->_fetched = true;
}

void AttributionHandler::OnAttributionError(const std::string& error) {
    engine::Log::Warning("Attribution not fetched: {}", error);
    if (auto store = store_.lock(); store && store->HasKey(kAttributionCache)) {
        auto cached = engine::Json::TryParseOrdered(store->GetString(kAttributionCache));
        if (cached && cached->is_object())
            _data->_attribution = std::move(*cached);
        else
            engine::Log::Warning("The cached attribution is unreadable; it is not used");
    }
    _data->_fetched = true;
}

}  // namespace TirvelSdk::Analytics
