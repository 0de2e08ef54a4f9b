#pragma once
#include <memory>
#include <string>

#include "foundation/utils/persistent/PersistentDictionary.h"

namespace Utils::Persistent {

// Texts in the store's text slot. An absent entry gives the caller's default (the empty text unless
// given); a stored empty text is a value of its own, which Has() tells apart.
class PersistentStringDictionary final : public Base::PersistentDictionary<std::string> {
public:
    PersistentStringDictionary(std::shared_ptr<engine::KeyValueStore> store, std::string uniquePrefixKey);

protected:
    std::string GetPrefValue(const std::string& key, std::string defaultValue) const override;
    void SetPrefValue(const std::string& key, std::string value) override;
};

}  // namespace Utils::Persistent
