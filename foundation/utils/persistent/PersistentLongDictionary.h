#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/utils/persistent/PersistentSpecialTypeDictionary.h"

namespace Utils::Persistent {

// 64-bit integers kept as text; text that is no number (or out of range) reads as 0.
class PersistentLongDictionary final : public Base::PersistentSpecialTypeDictionary<std::int64_t> {
public:
    PersistentLongDictionary(std::shared_ptr<engine::KeyValueStore> store, std::string uniquePrefixKey);

protected:
    std::int64_t ConvertFromString(const std::string& stringValue) const override;
};

}  // namespace Utils::Persistent
