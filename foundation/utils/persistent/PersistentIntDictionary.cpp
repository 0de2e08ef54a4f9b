/*
 * Passes 32-bit integers unchanged to and from the integer slot, under keys the base class has
 * prefixed.
 */
#include "foundation/utils/persistent/PersistentIntDictionary.h"

namespace Utils::Persistent {

PersistentIntDictionary::PersistentIntDictionary(std::shared_ptr<engine::KeyValueStore> store,
                                                 std::string uniquePrefixKey)
    : PersistentDictionary(std::move(store), std::move(uniquePrefixKey)) {}

std::int32_t PersistentIntDictionary::GetPrefValue(const std::string& key, std::int32_t defaultValue) const {
    // The store applies the default only when the entry is absent, so a stored 0 stays 0.
    return Store().GetInt(key, defaultValue);
}

void PersistentIntDictionary::SetPrefValue(const std::string& key, std::int32_t value) {
    Store().SetInt(key, value);
}

}  // namespace Utils::Persistent
