#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/di/TypeId.h"
#include "foundation/saving/SaveJsonContext.h"

namespace Services::Saving {

// What the saving service needs of a package without knowing its item type.
class SaveContainerBase {
public:
    virtual ~SaveContainerBase() = default;
    virtual engine::TypeId GetItemType() const = 0;
    virtual std::string GetTag() const = 0;
    virtual nlohmann::json Write(const SaveJsonContext& context) const = 0;
};

}  // namespace Services::Saving
