#pragma once
// How the saving service makes, reads and identifies the container of one item type, so that its
// interface can hand out typed containers through one virtual call.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/di/TypeId.h"
#include "foundation/saving/SaveContainer.h"
#include "foundation/saving/SaveContainerBase.h"
#include "foundation/saving/SaveJsonContext.h"

namespace Services::Saving {

struct SavePackageType {
    engine::TypeId itemType;
    std::string tag;
    std::shared_ptr<SaveContainerBase> (*create)();
    std::shared_ptr<SaveContainerBase> (*read)(const nlohmann::json& json, const SaveJsonContext& context);

    template <class T>
    static const SavePackageType& Of() {
        static const SavePackageType type{
            engine::TypeIdOf<T>(), SaveContainer<T>::Tag(),
            []() -> std::shared_ptr<SaveContainerBase> { return std::make_shared<SaveContainer<T>>(); },
            [](const nlohmann::json& json, const SaveJsonContext& context)
                -> std::shared_ptr<SaveContainerBase> { return SaveContainer<T>::Read(json, context); }};
        return type;
    }
};

}  // namespace Services::Saving
