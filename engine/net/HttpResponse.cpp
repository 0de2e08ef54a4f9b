#include "engine/net/HttpResponse.h"

#include <algorithm>

namespace engine {
namespace {
bool EqualNoCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}
}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualNoCase(key, name)) return value;
    return std::nullopt;
}

HttpResponse HttpResponse::Ok(std::string body, int status) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResponse HttpResponse::NetworkError(std::string error, HttpErrorKind kind) {
    HttpResponse r;
    r.error = error.empty() ? "network error" : std::move(error);
    r.errorKind = kind == HttpErrorKind::None ? HttpErrorKind::Other : kind;
    return r;
}

}  // namespace engine
