#pragma once
// JSON requests to a studio service over the engine's HTTP client. A request fails with
// StudioRequestError carrying only the transport's error text or the status: never a header (they hold
// the bearer token), a query or a body.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"

namespace TirvelSdk {

class StudioRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonWebRequestWrapper {
public:
    static constexpr double kDefaultTimeoutSeconds = 30;

    JsonWebRequestWrapper();

    JsonWebRequestWrapper& SetBaseUrl(std::string baseUrl);
    // A name that is already present throws std::invalid_argument.
    JsonWebRequestWrapper& AddHeader(std::string name, std::string value);
    JsonWebRequestWrapper& SetTimeout(double seconds);

    // queryParams: null or a JSON object; names and values (texts as they are, other values as JSON)
    // are percent-encoded. An empty or non-JSON body fails, as does any answer that is not an object.
    engine::Task<nlohmann::ordered_json> Get(std::string url,
                                             nlohmann::ordered_json queryParams = nullptr) const;
    // The body is the JSON text of data; an empty answer gives an empty object.
    engine::Task<nlohmann::ordered_json> Post(std::string url, nlohmann::ordered_json data) const;

    const std::string& BaseUrl() const { return baseUrl; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers; }

private:
    std::string baseUrl;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = kDefaultTimeoutSeconds;
};

}  // namespace TirvelSdk
