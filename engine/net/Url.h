#pragma once
// URL text helpers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::Url {

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes everything but RFC 3986's unreserved characters (so a space becomes %20).
std::string Encode(std::string_view text);
// Appends the parameters, encoded, after any query the base already has and before its fragment.
std::string WithQuery(std::string_view base, const QueryParams& params);
// The host name alone (no scheme, credentials, port, path or query): all that logs may show of a URL.
std::string Host(std::string_view url);

}  // namespace engine::Url
