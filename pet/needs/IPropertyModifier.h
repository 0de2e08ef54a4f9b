#pragma once
// Something that changes one need every frame while it is in the properties service's list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeId.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveTypeTags.h"
#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class IPropertyModifier {
public:
    virtual ~IPropertyModifier() = default;

    // Compared as whole, case-sensitive strings.
    virtual const std::vector<std::string>& Tags() const = 0;
    // The property class it acts on (MoodProperty for a mood modifier).
    virtual engine::TypeId PropertyType() const = 0;
    virtual void SetProperty(const std::shared_ptr<AbstractProperty>& property) = 0;
    virtual void Modify() = 0;
    virtual bool IsAlive() const = 0;

    bool HasTag(std::string_view tag) const;
};

using PropertyModifiers = std::vector<std::shared_ptr<IPropertyModifier>>;

}  // namespace Game::Properties

template <>
struct Services::Saving::SaveTypeName<Game::Properties::IPropertyModifier> {
    static constexpr std::string_view value = SaveTypeTags::IPropertyModifier;
};
