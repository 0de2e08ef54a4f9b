#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/utils/persistent/PersistentSpecialTypeDictionary.h"

namespace Utils::Persistent {

// 64-bit floats kept as text; text that is no number (or out of range) reads as 0.
class PersistentDoubleDictionary final : public Base::PersistentSpecialTypeDictionary<double> {
public:
    PersistentDoubleDictionary(std::shared_ptr<engine::KeyValueStore> store, std::string uniquePrefixKey);

protected:
    double ConvertFromString(const std::string& stringValue) const override;
};

}  // namespace Utils::Persistent
