/*
 * Ties the constant-rate modifier to the washing need. Hygiene is computed from washing, so this
 * rate moves hygiene as well.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "pet/needs/ContinuousPropertyModifier.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Properties {

class ContinuousWashingModifier final : public ContinuousPropertyModifier<WashingProperty> {
public:
    explicit ContinuousWashingModifier(float diffBySecond = 0, std::vector<std::string> initialTags = {})
        : ContinuousPropertyModifier(diffBySecond, std::move(initialTags)) {}
};

}  // namespace Game::Properties
