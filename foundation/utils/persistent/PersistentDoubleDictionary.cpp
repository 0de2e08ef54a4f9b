/*
 * Converts stored text to a double; the base class handles absent or empty text and the writing.
 */
#include "foundation/utils/persistent/PersistentDoubleDictionary.h"

#include <charconv>

namespace Utils::Persistent {

PersistentDoubleDictionary::PersistentDoubleDictionary(std::shared_ptr<engine::KeyValueStore> store,
                                                       std::string uniquePrefixKey)
    : PersistentSpecialTypeDictionary(std::move(store), std::move(uniquePrefixKey)) {}

double PersistentDoubleDictionary::ConvertFromString(const std::string& stringValue) const {
    double value{};
    const char* end = stringValue.data() + stringValue.size();
    const auto [ptr, ec] = std::from_chars(stringValue.data(), end, value);
    // Both checks count: "12abc" converts without an error but stops before the end, while "1e999"
    // is out of range.
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

}  // namespace Utils::Persistent
