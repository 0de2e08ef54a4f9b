/*
 * Builds JSON GET and POST requests from a base URL, headers and a timeout set beforehand, and
 * passes them to one shared coroutine. Send runs a request on the current app's HttpClient, turns
 * network errors, non-success statuses and unusable answers into StudioRequestError, and returns
 * the parsed object. Get and Post copy the wrapper's settings into the request, so one wrapper can
 * serve several calls.
 */
#include "sdk/studio/JsonWebRequestWrapper.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

namespace TirvelSdk {
namespace {

// dump would put quotes around a text: "de" goes out as de, while 5 and true go out as their JSON
// text.
std::string QueryText(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The request is taken by value into the coroutine's frame, since Get and Post are plain functions
// whose locals end when they return the task.
engine::Task<nlohmann::ordered_json> Send(engine::HttpRequest request, bool emptyIsObject) {
    engine::App* app = engine::App::TryCurrent();
    if (!app) throw StudioRequestError("no app is running to send the request");
    const engine::HttpResponse response = co_await app->Extension<engine::HttpClient>().Send(std::move(request));
    if (response.IsNetworkError()) throw StudioRequestError(response.error);
    if (!response.IsSuccess()) throw StudioRequestError("HTTP status " + std::to_string(response.status));
    // Post accepts a blank body as {}; for Get it goes on to the parser and fails as not being
    // JSON.
    if (emptyIsObject && response.body.find_first_not_of(" \t\r\n") == std::string::npos)
        co_return nlohmann::ordered_json::object();
    std::string reason;
    auto json = engine::Json::TryParseOrdered(response.body, &reason);
    if (!json) throw StudioRequestError("the answer is not JSON: " + reason);
    if (!json->is_object()) throw StudioRequestError("the answer is not a JSON object");
    co_return std::move(*json);
}

}  // namespace

JsonWebRequestWrapper::JsonWebRequestWrapper()
    : headers{{"Content-Type", "application/json"}, {"Accept", "application/json"}} {}

JsonWebRequestWrapper& JsonWebRequestWrapper::SetBaseUrl(std::string url) {
    baseUrl = std::move(url);
    return *this;
}

JsonWebRequestWrapper& JsonWebRequestWrapper::AddHeader(std::string name, std::string value) {
    // Content-Type and Accept come from the constructor, so adding either again throws too.
    const bool present =
        std::any_of(headers.begin(), headers.end(), [&](const auto& header) { return header.first == name; });
    if (present) throw std::invalid_argument("the header \"" + name + "\" is already set");
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

JsonWebRequestWrapper& JsonWebRequestWrapper::SetTimeout(double seconds) {
    timeoutSeconds = seconds;
    return *this;
}

engine::Task<nlohmann::ordered_json> JsonWebRequestWrapper::Get(std::string url,
                                                                nlohmann::ordered_json queryParams) const {
    engine::Url::QueryParams query;
    if (queryParams.is_object())
        for (const auto& [name, value] : queryParams.items()) query.emplace_back(name, QueryText(value));
    // The path is joined to the base as it is, with no slash added, so one of the two has to bring
    // it.
    engine::HttpRequest request = engine::HttpRequest::Get(engine::Url::WithQuery(baseUrl + url, query));
    request.headers = headers;
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), false);
}

engine::Task<nlohmann::ordered_json> JsonWebRequestWrapper::Post(std::string url,
                                                                 nlohmann::ordered_json data) const {
    engine::HttpRequest request = engine::HttpRequest::Post(baseUrl + url, data.dump(), "application/json");
    request.headers = headers;
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), true);
}

}  // namespace TirvelSdk
