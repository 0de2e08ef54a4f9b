/*
 * Maps bools onto the integer slot; the base dictionary builds the prefixed keys passed in here
 * and keeps the key list.
 */
#include "foundation/utils/persistent/PersistentBoolDictionary.h"

namespace Utils::Persistent {

PersistentBoolDictionary::PersistentBoolDictionary(std::shared_ptr<engine::KeyValueStore> store,
                                                   std::string uniquePrefixKey)
    : PersistentDictionary(std::move(store), std::move(uniquePrefixKey)) {}

bool PersistentBoolDictionary::GetPrefValue(const std::string& key, bool defaultValue) const {
    // The default travels as 1 or 0, so an absent entry comes back as the caller's own bool.
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PersistentBoolDictionary::SetPrefValue(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

}  // namespace Utils::Persistent
