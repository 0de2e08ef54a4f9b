#pragma once
// Hashing and text encodings for cache keys, ids and version strings.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::Encoding {

using Md5Digest = std::array<std::uint8_t, 16>;

// MD5 is only for cache keys and checksums the other side expects; it is not a security measure.
Md5Digest Md5(std::span<const std::uint8_t> bytes);
Md5Digest Md5(std::string_view bytes);
std::string Hex(std::span<const std::uint8_t> bytes);  // lower case

// Standard alphabet with '=' padding. Decoding rejects anything non-canonical (bad length, characters,
// padding or non-zero spare bits, whitespace) with nullopt. Decoded bytes are returned in a std::string.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

// Version-4 text form "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" (lower case).
std::string NewGuid();  // from the system's random device
std::string GuidFromBytes(const std::array<std::uint8_t, 16>& bytes);

// The first match of (\d+(\.\d+(\.\d+)?)?) in the text: "v10.4-beta" gives "10.4".
std::optional<std::string> ExtractVersion(std::string_view text);

}  // namespace engine::Encoding
