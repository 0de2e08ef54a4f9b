/*
 * Converts stored text to a float; the base class handles absent or empty text and the writing.
 */
#include "foundation/utils/persistent/PersistentFloatDictionary.h"

#include <charconv>

namespace Utils::Persistent {

PersistentFloatDictionary::PersistentFloatDictionary(std::shared_ptr<engine::KeyValueStore> store,
                                                     std::string uniquePrefixKey)
    : PersistentSpecialTypeDictionary(std::move(store), std::move(uniquePrefixKey)) {}

float PersistentFloatDictionary::ConvertFromString(const std::string& stringValue) const {
    float value{};
    const char* end = stringValue.data() + stringValue.size();
    const auto [ptr, ec] = std::from_chars(stringValue.data(), end, value);
    // The range is that of float: "1e39" would fit a double but gives 0 here, as does text with
    // anything left over.
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

}  // namespace Utils::Persistent
