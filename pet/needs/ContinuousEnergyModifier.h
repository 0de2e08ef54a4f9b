/*
 * Ties the constant-rate modifier to the energy need. A negative rate drains it, a positive one,
 * as in sleep, restores it.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "pet/needs/ContinuousPropertyModifier.h"
#include "pet/needs/EnergyProperty.h"

namespace Game::Properties {

class ContinuousEnergyModifier final : public ContinuousPropertyModifier<EnergyProperty> {
public:
    explicit ContinuousEnergyModifier(float diffBySecond = 0, std::vector<std::string> initialTags = {})
        : ContinuousPropertyModifier(diffBySecond, std::move(initialTags)) {}
};

}  // namespace Game::Properties
