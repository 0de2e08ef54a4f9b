#include "sdk/studio/ServiceAddress.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace TirvelSdk {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

}  // namespace

bool ServiceAddress::IsLoopbackHost(std::string_view host) {
    const std::string h = Lower(host);
    if (h == "localhost" || h == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (!h.starts_with("127.")) return false;
    int parts = 0;
    std::size_t start = 0;
    while (start <= h.size()) {
        const std::size_t dot = h.find('.', start);
        const std::string_view part =
            std::string_view(h).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!IsDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

std::optional<std::string> ServiceAddress::Problem(std::string_view address) {
    const std::size_t sep = address.find("://");
    if (sep == std::string_view::npos) return "it has no scheme";
    const std::string scheme = Lower(address.substr(0, sep));
    if (scheme != "http" && scheme != "https") return "its scheme is neither http nor https";
    std::string_view rest = address.substr(sep + 3);
    if (rest.ends_with('/')) rest.remove_suffix(1);
    std::string_view host = rest;
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return "its host is malformed";
        host = rest.substr(0, close + 1);
        rest.remove_prefix(close + 1);
        if (!rest.empty() && (rest.front() != ':' || !IsDigits(rest.substr(1)))) return "its port is malformed";
    } else {
        const std::size_t colon = rest.find(':');
        if (colon != std::string_view::npos) {
            host = rest.substr(0, colon);
            if (!IsDigits(rest.substr(colon + 1)) || rest.size() - colon - 1 > 5) return "its port is malformed";
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar))
            return "it must hold only a scheme, a host and an optional port";
    }
    if (scheme == "http" && !IsLoopbackHost(host)) return "plain http is only allowed for loopback hosts";
    return std::nullopt;
}

std::optional<std::string> ServiceAddress::FromSetting(std::string_view settingKey, std::string_view address) {
    if (address.empty()) {
        engine::Log::Info("The setting \"{}\" is empty; that studio service is not contacted", settingKey);
        return std::nullopt;
    }
    if (const auto problem = Problem(address)) {
        engine::Log::Error("The setting \"{}\" is not a usable service address ({}); that studio service is not "
                           "contacted",
                           settingKey, *problem);
        return std::nullopt;
    }
    std::string base(address);
    if (base.ends_with('/')) base.pop_back();
    return base;
}

}  // namespace TirvelSdk
