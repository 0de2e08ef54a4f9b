#pragma once
// What came back. An HTTP error status (404, 500) is a response like any other; a network error
// (refused, name lookup, time-out, TLS, cancelled transfer) has no status and an error text.
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace engine {

enum class HttpErrorKind { None, Timeout, ConnectionFailed, NameResolution, Tls, Other };

struct HttpResponse {
    int status = 0;  // 0 when no response arrived
    HttpHeaders headers;
    std::string body;
    std::string error;  // empty on success
    HttpErrorKind errorKind = HttpErrorKind::None;

    bool IsNetworkError() const { return !error.empty(); }
    bool IsHttpError() const { return !IsNetworkError() && status >= 400; }
    bool IsSuccess() const { return !IsNetworkError() && status >= 200 && status < 300; }
    // Header names compare without case; the first match wins.
    std::optional<std::string> Header(std::string_view name) const;

    static HttpResponse Ok(std::string body, int status = 200);
    static HttpResponse NetworkError(std::string error, HttpErrorKind kind = HttpErrorKind::Other);
};

}  // namespace engine
