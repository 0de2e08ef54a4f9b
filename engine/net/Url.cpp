#include "engine/net/Url.h"

namespace engine::Url {

std::string Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string WithQuery(std::string_view base, const QueryParams& params) {
    const auto hash = base.find('#');
    const std::string_view head = base.substr(0, hash);
    const std::string_view fragment = hash == std::string_view::npos ? std::string_view{} : base.substr(hash);
    std::string out(head);
    char separator = '?';
    if (head.find('?') != std::string_view::npos)
        separator = out.back() == '?' || out.back() == '&' ? '\0' : '&';
    for (const auto& [key, value] : params) {
        if (separator != '\0') out += separator;
        separator = '&';
        out += Encode(key);
        out += '=';
        out += Encode(value);
    }
    out += fragment;
    return out;
}

std::string Host(std::string_view url) {
    const auto scheme = url.find("://");
    std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const auto at = rest.rfind('@');
    if (at != std::string_view::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        return std::string(rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace engine::Url
