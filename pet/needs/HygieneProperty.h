#pragma once
#include <memory>

#include "pet/needs/CombinedProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Properties {

// Hygiene follows washing alone; cleaning is a need of its own.
class HygieneProperty final : public CombinedProperty {
public:
    explicit HygieneProperty(std::shared_ptr<WashingProperty> washing);

    engine::TypeId GetPropertyClass() const override { return engine::TypeIdOf<HygieneProperty>(); }
    std::string_view ClassName() const override { return "HygieneProperty"; }
};

}  // namespace Game::Properties
