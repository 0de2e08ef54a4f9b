#pragma once
#include <memory>
#include <string>

#include "foundation/utils/persistent/PersistentDictionary.h"

namespace Utils::Persistent {

// Booleans in the store's integer slot: 1 and 0 are written, any non-zero integer reads as true.
class PersistentBoolDictionary final : public Base::PersistentDictionary<bool> {
public:
    PersistentBoolDictionary(std::shared_ptr<engine::KeyValueStore> store, std::string uniquePrefixKey);

protected:
    bool GetPrefValue(const std::string& key, bool defaultValue) const override;
    void SetPrefValue(const std::string& key, bool value) override;
};

}  // namespace Utils::Persistent
