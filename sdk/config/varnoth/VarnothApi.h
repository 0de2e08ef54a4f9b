#pragma once
// The configuration service's two calls, under "<address>/api/v1.0" with the SDK token as a bearer token.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "sdk/config/experiments/ExperimentsResolver.h"
#include "sdk/studio/JsonWebRequestWrapper.h"

namespace TirvelSdk {

class VarnothApi {
public:
    // address: the checked service address (no trailing "/").
    VarnothApi(const std::string& address, const std::string& token);

    engine::Task<nlohmann::ordered_json> FetchConfig() const;
    engine::Task<> PushSelectedVariants(const ExperimentsResolver::Assignments& variants) const;
    // "idfa", "idfv" and "idft" from the device properties, in this order.
    static nlohmann::ordered_json GetDefaultArgs();

    const JsonWebRequestWrapper& RequestWrapper() const { return requestWrapper; }

private:
    JsonWebRequestWrapper requestWrapper;
};

}  // namespace TirvelSdk
