/*
 * Passes texts unchanged to and from the text slot, under keys the base class has prefixed.
 */
#include "foundation/utils/persistent/PersistentStringDictionary.h"

namespace Utils::Persistent {

PersistentStringDictionary::PersistentStringDictionary(std::shared_ptr<engine::KeyValueStore> store,
                                                       std::string uniquePrefixKey)
    : PersistentDictionary(std::move(store), std::move(uniquePrefixKey)) {}

std::string PersistentStringDictionary::GetPrefValue(const std::string& key, std::string defaultValue) const {
    // The default goes to the store instead of being chosen by an emptiness test, which lets a
    // stored empty text survive.
    return Store().GetString(key, defaultValue);
}

void PersistentStringDictionary::SetPrefValue(const std::string& key, std::string value) {
    Store().SetString(key, value);
}

}  // namespace Utils::Persistent
