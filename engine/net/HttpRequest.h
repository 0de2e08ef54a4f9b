#pragma once
// One HTTP request as the game describes it; the transport turns it into wire traffic.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

std::string_view HttpMethodName(HttpMethod method);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;  // in the order they are sent

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;  // bytes, sent as they are
    // Seconds for the whole exchange; zero or less means the default, so no request waits forever.
    double timeoutSeconds = 30;
    // Off: a body is sent at once instead of after the server's "100 Continue".
    bool expect100Continue = false;
    // A response body longer than this ends the transfer with a network error; 0: no limit.
    std::size_t maxResponseBytes = 0;
    // Set: reaching maxResponseBytes ends the transfer as a response instead, its status and headers kept
    // and its body cut at the limit; for requests that only want to know whether an answer comes.
    bool truncateAtMaxResponse = false;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType = "application/json");
};

}  // namespace engine
