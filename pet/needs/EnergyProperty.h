/*
 * Gives the energy level a type of its own, so that an energy modifier cannot bind to another need
 * by mistake.
 */
#pragma once
#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class EnergyProperty final : public AbstractProperty {
public:
    explicit EnergyProperty(float initialValue = 0) : AbstractProperty(initialValue) {}

    engine::TypeId GetPropertyClass() const override { return engine::TypeIdOf<EnergyProperty>(); }
    std::string_view ClassName() const override { return "EnergyProperty"; }
};

}  // namespace Game::Properties
