/*
 * Gives the mood level a type of its own; ClassName supplies the label in text such as
 * "MoodProperty: 0.25".
 */
#pragma once
#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class MoodProperty final : public AbstractProperty {
public:
    explicit MoodProperty(float initialValue = 0) : AbstractProperty(initialValue) {}

    engine::TypeId GetPropertyClass() const override { return engine::TypeIdOf<MoodProperty>(); }
    std::string_view ClassName() const override { return "MoodProperty"; }
};

}  // namespace Game::Properties
