/*
 * Binds the generic dictionary to 32-bit integers by supplying just the raw read and write.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/utils/persistent/PersistentDictionary.h"

namespace Utils::Persistent {

// 32-bit integers in the store's integer slot.
class PersistentIntDictionary final : public Base::PersistentDictionary<std::int32_t> {
public:
    // The store must not be null, because the base constructor reads the key list from it at once.
    PersistentIntDictionary(std::shared_ptr<engine::KeyValueStore> store, std::string uniquePrefixKey);

protected:
    std::int32_t GetPrefValue(const std::string& key, std::int32_t defaultValue) const override;
    void SetPrefValue(const std::string& key, std::int32_t value) override;
};

}  // namespace Utils::Persistent
