/*
 * Ties the constant-rate modifier to the satiety need. Tags passed here let an owner find this
 * modifier again among others of the same need.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "pet/needs/ContinuousPropertyModifier.h"
#include "pet/needs/SatietyProperty.h"

namespace Game::Properties {

class ContinuousSatietyModifier final : public ContinuousPropertyModifier<SatietyProperty> {
public:
    explicit ContinuousSatietyModifier(float diffBySecond = 0, std::vector<std::string> initialTags = {})
        : ContinuousPropertyModifier(diffBySecond, std::move(initialTags)) {}
};

}  // namespace Game::Properties
