/*
 * A need whose value handling lies in AbstractProperty; it adds only its own type id and name,
 * with 0 as the default start.
 */
#pragma once
#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class SatietyProperty final : public AbstractProperty {
public:
    explicit SatietyProperty(float initialValue = 0) : AbstractProperty(initialValue) {}

    engine::TypeId GetPropertyClass() const override { return engine::TypeIdOf<SatietyProperty>(); }
    std::string_view ClassName() const override { return "SatietyProperty"; }
};

}  // namespace Game::Properties
