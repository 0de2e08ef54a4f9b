#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/utils/persistent/PersistentSpecialTypeDictionary.h"

namespace Utils::Persistent {

// 32-bit floats kept as text; text that is no number (or out of range) reads as 0.
class PersistentFloatDictionary final : public Base::PersistentSpecialTypeDictionary<float> {
public:
    PersistentFloatDictionary(std::shared_ptr<engine::KeyValueStore> store, std::string uniquePrefixKey);

protected:
    float ConvertFromString(const std::string& stringValue) const override;
};

}  // namespace Utils::Persistent
