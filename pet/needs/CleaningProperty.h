/*
 * Gives the cleaning level a type of its own, so that sets and modifiers find it by TypeId; it
 * starts at 0 by default.
 */
#pragma once
#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class CleaningProperty final : public AbstractProperty {
public:
    explicit CleaningProperty(float initialValue = 0) : AbstractProperty(initialValue) {}

    engine::TypeId GetPropertyClass() const override { return engine::TypeIdOf<CleaningProperty>(); }
    std::string_view ClassName() const override { return "CleaningProperty"; }
};

}  // namespace Game::Properties
