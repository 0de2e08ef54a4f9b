#pragma once
// The event-collection service's two calls, POSTed under the service address with the SDK token as a
// bearer token.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "sdk/analytics/orbalex/EventData.h"
#include "sdk/analytics/orbalex/UserPropData.h"
#include "sdk/studio/JsonWebRequestWrapper.h"

namespace TirvelSdk {

class OrbalexApi {
public:
    // address: the checked service address (no trailing "/").
    OrbalexApi(const std::string& address, const std::string& token, double timeoutSeconds);

    // Fail with the request's error.
    engine::Task<> TryCollectEvents(std::vector<EventData> events) const;
    engine::Task<> TryCollectUserProps(std::vector<UserPropData> userProps) const;

    // "platform", "idfa", "idfv", "idft" and "attribution_uid", in this order.
    static nlohmann::ordered_json GetDefaultArgs();
    static nlohmann::ordered_json EventsBody(const std::vector<EventData>& events);
    static nlohmann::ordered_json UserPropsBody(const std::vector<UserPropData>& userProps);

private:
    JsonWebRequestWrapper _requestWrapper;
};

}  // namespace TirvelSdk
