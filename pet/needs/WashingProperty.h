/*
 * A need with a default start of 0 that adds only its own type id and name to what
 * AbstractProperty does.
 */
#pragma once
#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class WashingProperty final : public AbstractProperty {
public:
    explicit WashingProperty(float initialValue = 0) : AbstractProperty(initialValue) {}

    engine::TypeId GetPropertyClass() const override { return engine::TypeIdOf<WashingProperty>(); }
    std::string_view ClassName() const override { return "WashingProperty"; }
};

}  // namespace Game::Properties
