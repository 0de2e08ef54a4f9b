/*
 * Ties the constant-rate modifier to the cleaning need. The rate is level per second, so the
 * default of 0 leaves the need unchanged.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "pet/needs/CleaningProperty.h"
#include "pet/needs/ContinuousPropertyModifier.h"

namespace Game::Properties {

class ContinuousCleaningModifier final : public ContinuousPropertyModifier<CleaningProperty> {
public:
    explicit ContinuousCleaningModifier(float diffBySecond = 0, std::vector<std::string> initialTags = {})
        : ContinuousPropertyModifier(diffBySecond, std::move(initialTags)) {}
};

}  // namespace Game::Properties
