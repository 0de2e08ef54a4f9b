/*
 * Ties the constant-rate modifier to the mood need. A rate of -1/3600 takes a full mood to empty
 * in one hour.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "pet/needs/ContinuousPropertyModifier.h"
#include "pet/needs/MoodProperty.h"

namespace Game::Properties {

class ContinuousMoodModifier final : public ContinuousPropertyModifier<MoodProperty> {
public:
    explicit ContinuousMoodModifier(float diffBySecond = 0, std::vector<std::string> initialTags = {})
        : ContinuousPropertyModifier(diffBySecond, std::move(initialTags)) {}
};

}  // namespace Game::Properties
