/*
 * Converts stored text to a 64-bit integer; the base class handles absent or empty text and the
 * writing.
 */
#include "foundation/utils/persistent/PersistentLongDictionary.h"

#include <charconv>

namespace Utils::Persistent {

PersistentLongDictionary::PersistentLongDictionary(std::shared_ptr<engine::KeyValueStore> store,
                                                   std::string uniquePrefixKey)
    : PersistentSpecialTypeDictionary(std::move(store), std::move(uniquePrefixKey)) {}

std::int64_t PersistentLongDictionary::ConvertFromString(const std::string& stringValue) const {
    std::int64_t value{};
    const char* end = stringValue.data() + stringValue.size();
    const auto [ptr, ec] = std::from_chars(stringValue.data(), end, value);
    // "1.5" stops at the point and "9223372036854775808" is one above the maximum, so both give 0.
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

}  // namespace Utils::Persistent
